// The snow of a television without a signal, _Width by _Height dots, with a dark bar rolling through it.
#include "flat.glsl"
#include "noise.glsl"

uniform float _Width;
uniform float _Height;

const float kPicturesPerSecond = 18.0;

void main() {
    vec2 cell = floor(v_uv * vec2(_Width, _Height));
    float picture = mod(floor(u_time * kPicturesPerSecond), 64.0);
    float snow = 0.2 + 0.8 * Hash(cell + picture * vec2(37, 17));
    float bar = 1.0 - 0.25 * smoothstep(0.3, 0.5, abs(fract(v_uv.y + u_time * 0.2) - 0.5));
    fragColor = Premultiply(vec4(vec3(snow * bar), 1) * v_color);
}
