// The texture times the vertex colour.
#include "flat.glsl"

void main() {
    fragColor = Premultiply(MainTexture(v_uv) * v_color);
}
