// A water stain risen up a door from its foot, as far as a tide line, laid out between four corners in the world:
// 1 and 2 at the foot, 4 above 1. The alpha of the main colour fades it.
#include "flat.glsl"
#include "noise.glsl"

uniform vec4 _Corner1;
uniform vec4 _Corner2;
uniform vec4 _Corner3;
uniform vec4 _Corner4;

const vec3 kSoaked = vec3(0.2, 0.17, 0.15);
const vec3 kDamp = vec3(0.38, 0.32, 0.25);

void main() {
    // Across along the foot; up between the foot and the head at that point, so that a door seen askew still fits.
    vec3 across = _Corner2.xyz - _Corner1.xyz;
    float x = dot(v_world - _Corner1.xyz, across) / max(dot(across, across), 1e-5);
    vec3 foot = mix(_Corner1.xyz, _Corner2.xyz, x);
    vec3 up = mix(_Corner4.xyz, _Corner3.xyz, x) - foot;
    vec2 uv = vec2(x, dot(v_world - foot, up) / max(dot(up, up), 1e-5));

    float blotches = Noise(uv * vec2(4.0, 3.0) + 3.0) * 0.7 + Noise(uv * 11.0) * 0.3;
    float depth = 0.5 + (blotches - 0.5) * 0.25 + sin(uv.x * 9.0) * 0.03 - uv.y;
    float body = smoothstep(0.0, 0.04, depth);
    float rings = (1.0 - smoothstep(0.0, 0.1, abs(fract(depth * 6.0) - 0.5))) * exp(-abs(depth) * 5.0);
    float inside = step(0.0, uv.x) * step(uv.x, 1.0) * step(0.0, uv.y) * step(uv.y, 1.0);

    vec3 color = mix(kDamp, kSoaked, smoothstep(0.0, 0.5, depth));
    float alpha = (body * 0.75 + rings * 0.3) * inside * v_color.a;
    fragColor = vec4(color * alpha, alpha);
}
