// Water soaking into the picture from its edges, as into paper: a dark body, a tide line and a damp fringe.
#include "flat.glsl"
#include "noise.glsl"

uniform float _Current;  // 0 is dry, 1 is covered.
uniform float _AspectRatio;

const vec3 kDeep = vec3(0.075, 0.11, 0.18);
const vec3 kShallow = vec3(0.17, 0.31, 0.38);
const vec3 kTideLine = vec3(0.62, 0.74, 0.74);

void main() {
    vec2 centred = v_uv * 2.0 - 1.0;
    vec2 paper = centred * vec2(_AspectRatio, 1.0) / min(_AspectRatio, 1.0);
    float blotches = Noise(paper * 1.9 + 7.0) * 0.6 + Noise(paper * 5.3) * 0.28 + Noise(paper * 17.0) * 0.12;

    // How far under water this point is; the shore runs in from beyond the corners to past the centre. It creeps
    // at first, so that up to 0.75, where the last act keeps it, it only frames the tile.
    float shore = 1.62 - 0.58 * _Current - 1.34 * pow(max(_Current, 0.0), 9.0);
    float depth = length(centred) + (blotches - 0.5) * 0.4 - shore;

    float body = smoothstep(-0.01, 0.01, depth) * mix(0.6, 1.0, smoothstep(0.0, 0.16, depth));
    float fringe = smoothstep(-0.12, 0.0, depth) * 0.25;
    float rings = (1.0 - smoothstep(0.0, 0.12, abs(fract(depth * 5.0 + 0.5) - 0.5))) * exp(-abs(depth) * 6.0);

    vec3 color = mix(kShallow, kDeep, smoothstep(0.0, 0.7, depth + (blotches - 0.5) * 0.3));
    color = mix(color, kTideLine, rings * 0.45);
    float alpha = max(body, fringe) * v_color.a;
    fragColor = vec4(color * alpha, alpha);
}
