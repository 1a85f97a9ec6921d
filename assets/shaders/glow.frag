// Lampshades, windows and screens: their own colour, with just enough shading to keep their form.
#include "flat.glsl"

void main() {
    float form = 0.985 + 0.03 * v_extra.y - 0.025 * v_extra.z;
    fragColor = Premultiply(vec4(min(v_color.rgb * form, 1.0), v_color.a));
}
