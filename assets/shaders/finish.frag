// A camera's one pass to the screen: its picture over its backdrop, graded, with vignette and grain.
// PICTURE is off where the camera drew nothing; FRINGE adds chromatic aberration. With SAMPLES, the picture is read
// from its samples.
#include "flat.glsl"

uniform vec4 u_backdrop;
uniform mat4 u_grade;
uniform vec4 u_vignetteColor;  // Alpha is the opacity.
uniform vec2 u_vignetteRange;  // Where it starts, and 1 / its width, in squared distance from the centre.
uniform float u_grain;
uniform float u_fringe;
uniform vec4 u_used;  // The corners of the part of the picture that is up to date.

#ifdef SAMPLES
#include "samples.glsl"
uniform vec2 u_pictureSize;

// As a texture of the means would be read at its nearest texel.
vec4 Picture(vec2 uv) {
    return MeanOfSamples(min(ivec2(uv * u_pictureSize), ivec2(u_pictureSize) - 1));
}
#else
vec4 Picture(vec2 uv) {
    return textureLod(_MainTex, uv, 0.0);
}
#endif

void main() {
    vec2 offset = v_uv - 0.5;
    float squared = dot(offset, offset) * 2.0;
    vec4 color = u_backdrop;
#ifdef PICTURE
    vec4 picture = Picture(v_uv);
#ifdef FRINGE
    vec2 shift = offset * squared * u_fringe;
    vec4 red = Picture(clamp(v_uv - shift, u_used.xy, u_used.zw));
    vec4 blue = Picture(clamp(v_uv + shift, u_used.xy, u_used.zw));
    picture.r = red.r + color.r * (picture.a - red.a);
    picture.b = blue.b + color.b * (picture.a - blue.a);
#endif
    color = picture + color * (1.0 - picture.a);
#endif
    color = u_grade * color;

    float edge = clamp((squared - u_vignetteRange.x) * u_vignetteRange.y, 0.0, 1.0);
    color.rgb = mix(color.rgb, u_vignetteColor.rgb * color.a, edge * u_vignetteColor.a);

    // The grain stands still, like the tooth of paper; its least amount also hides the vignette's banding.
    vec3 seed = fract(gl_FragCoord.xyx * 0.1031);
    seed += dot(seed, seed.yzx + 33.33);
    color.rgb += (fract((seed.x + seed.y) * seed.z) - 0.5) * u_grain * color.a;
    fragColor = color;
}
