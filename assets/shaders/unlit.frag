// The vertex colour as it is.
#include "flat.glsl"

void main() {
    fragColor = Premultiply(v_color);
}
