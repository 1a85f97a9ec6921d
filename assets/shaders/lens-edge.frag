// Darkens a square view towards the circle within it, and hides its corners.
#include "flat.glsl"

void main() {
    float radius = length(v_uv * 2.0 - 1.0);
    fragColor = Premultiply(v_color) * max(0.55 * smoothstep(0.75, 1.0, radius), smoothstep(0.98, 1.0, radius));
}
