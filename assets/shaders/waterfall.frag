// Falling water in streaks. _Diss_Grad says, from bottom to top, how much of it there is: black none, white all.
#include "flat.glsl"
#include "noise.glsl"

uniform sampler2D _Diss_Grad;
uniform float _Speed;

void main() {
    float fallen = v_world.y + mod(u_time, 600.0) * _Speed;
    float streak = 0.65 * Noise(vec2(v_uv.x * 14.0, fallen * 1.2)) + 0.35 * Noise(vec2(v_uv.x * 31.0, fallen * 3.0));
    float amount = texture(_Diss_Grad, vec2(v_uv.y, 0.5)).r;
    float there = smoothstep(0.0, 0.08, amount * 1.1 - streak - 0.01);
    float foam = smoothstep(0.6, 0.7, streak);
    fragColor = Premultiply(vec4(mix(v_color.rgb, vec3(1), 0.6 * foam), v_color.a * there));
}
