// What every unlit fragment shader is given, whether it draws a canvas, a model, a line or an image effect.
#include "color.glsl"

in vec2 v_uv;
in vec4 v_color;  // The vertex colour times the material's _Color and _Opacity: sRGB, straight alpha.
in vec4 v_extra;
in vec3 v_world;
out vec4 fragColor;  // sRGB, premultiplied.

uniform float u_time;  // A shader that reads it is drawn anew in every frame.
uniform sampler2D _MainTex;

// The main texture with straight alpha.
vec4 MainTexture(vec2 uv) {
    return texture(_MainTex, uv);
}
