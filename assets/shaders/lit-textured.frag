// A lit surface with a picture on it.
#include "lighting.glsl"

void main() {
    vec4 picture = MainTexture(v_uv);
    fragColor = Shade(v_albedo * vec4(ToLinear(picture.rgb), picture.a));
}
