// A patch that fades towards the edge of its quad: ground shadows and halos.
#include "flat.glsl"

uniform float _Softness;    // The share of the half-width over which it fades.
uniform float _Squareness;  // 0 is a disc, towards 1 a rounded square.

void main() {
    vec2 corner = max(abs(v_uv * 2.0 - 1.0) - _Squareness, 0.0);
    float inside = 1.0 - _Squareness - length(corner);
    float strength = smoothstep(0.0, _Softness, inside);
    fragColor = Premultiply(v_color) * (strength * strength);
}
