// Snow blowing across a night sky, in three sheets of which the nearer have the larger and faster flakes.
#include "flat.glsl"
#include "noise.glsl"

const vec3 kZenith = vec3(0.13, 0.17, 0.33);
const vec3 kHorizon = vec3(0.42, 0.54, 0.72);

float Flakes(float across, float speed) {
    vec2 place = (v_uv * vec2(1.0, 1.3) + u_time * speed * vec2(0.45, 1.0)) * across;
    vec2 cell = mod(floor(place), 64.0);
    vec2 centre = 0.2 + 0.6 * vec2(Hash(cell), Hash(cell + 71.0));
    return 1.0 - smoothstep(0.1, 0.18, distance(fract(place), centre));
}

void main() {
    float flakes = Flakes(4.0, 0.5) + 0.7 * Flakes(7.0, 0.33) + 0.4 * Flakes(12.0, 0.2);
    float ground = 1.0 - smoothstep(0.0, 0.02, v_uv.y - 0.14 - 0.04 * sin(v_uv.x * 6.283));
    vec3 color = mix(mix(kHorizon, kZenith, v_uv.y), vec3(1), min(flakes + ground, 1.0));
    fragColor = Premultiply(vec4(color, 1) * v_color);
}
