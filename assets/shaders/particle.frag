// The shapes of ParticleSystem::Shape, chosen by v_extra.x. v_uv runs from -1 to 1.
#include "flat.glsl"

void main() {
    float radius = length(v_uv);
    float pixel = fwidth(v_uv.x) + 1e-4;
    float fall = max(1.0 - radius, 0.0);
    vec2 side = abs(v_uv);

    float cover;
    if (v_extra.x < 0.5) {
        cover = fall * fall * (3.0 - 2.0 * fall);
    } else if (v_extra.x < 1.5) {
        cover = fall / pixel;
    } else if (v_extra.x < 2.5) {
        cover = 1.0;
    } else if (v_extra.x < 3.5) {
        cover = (1.0 - sqrt(side.x) - sqrt(side.y)) * 6.0 + 0.5 * fall;
        cover = max(cover, 0.5 * fall * fall);
    } else if (v_extra.x < 4.5) {
        cover = (0.08 - abs(radius - 0.88)) / pixel + 0.5;
    } else {
        cover = (0.55 * (1.0 - v_uv.y * v_uv.y) - side.x) / pixel;
    }
    fragColor = Premultiply(v_color) * clamp(cover, 0.0, 1.0);
}
