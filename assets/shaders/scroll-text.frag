// Scrolling text that fades out towards the top and the bottom of the area between _Min and _Max.
#include "flat.glsl"

uniform vec4 _Min;
uniform vec4 _Max;
uniform sampler2D _TopMask;
uniform sampler2D _BottomMask;
uniform float _TopMaskAlpha;
uniform float _BottomMaskAlpha;

void main() {
    vec2 place = (v_world.xy - _Min.xy) / (_Max.xy - _Min.xy);
    float faded = texture(_TopMask, place).a * max(_TopMaskAlpha, 0.0)
                + texture(_BottomMask, place).a * max(_BottomMaskAlpha, 0.0);
    vec4 color = MainTexture(v_uv) * v_color;
    fragColor = vec4(color.rgb, 1) * color.a * max(1.0 - faded, 0.0);
}
