// Painted wood, cloth and paper: the surface of nearly everything.
#include "lighting.glsl"

void main() {
    fragColor = Shade(v_albedo);
}
