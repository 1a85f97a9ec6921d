// Keeps the light on one place in the world and lets the rest of the picture sink into shade.
#include "flat.glsl"

uniform highp sampler2D u_depthTexture;
uniform mat4 _CameraMatrix;         // From clip space to the world.
uniform mat4 _CameraMatrixInverse;  // From the world to clip space.
uniform float _Aspect;

uniform vec4 _Hotspot;  // Its place in the world, and its radius.
uniform vec4 _ShadeColor;

void main() {
    vec2 clip = v_uv * 2.0 - 1.0;
    vec4 world = _CameraMatrix * vec4(clip, textureLod(u_depthTexture, v_uv, 0.0).r * 2.0 - 1.0, 1);
    float pool = 1.0 - smoothstep(0.6, 1.4, distance(world.xyz / world.w, _Hotspot.xyz) / _Hotspot.w);

    // A faint halo on the screen carries the light over the edges of things, and over the backdrop.
    vec4 centre = _CameraMatrixInverse * vec4(_Hotspot.xyz, 1);
    float halo = 1.0 - smoothstep(0.0, 0.7, length((clip - centre.xy / centre.w) * vec2(_Aspect, 1)));

    vec4 picture = MainTexture(v_uv);
    float shade = (1.0 - max(pool, 0.6 * halo)) * _ShadeColor.a;
    fragColor = Premultiply(vec4(mix(picture.rgb, picture.rgb * _ShadeColor.rgb, shade), picture.a));
}
