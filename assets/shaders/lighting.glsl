// The light of the scale models, for fragment shaders on models: sky, key, two lamps, shadow and occlusion.
// LAMPS says how many of the lamps reach the model.
#ifndef LAMPS
#define LAMPS 2
#endif
#include "flat.glsl"

flat in vec3 v_normal;
in vec4 v_albedo;  // v_color in linear colour.
flat in vec3 v_ambient;
flat in float v_facing;
in vec3 v_shadow;
in vec3 v_occlusion;

uniform vec3 u_keyColor;
uniform vec4 u_lampPlaces[2];  // Position and 1 / range.
uniform vec3 u_lampColors[2];
uniform highp sampler2DShadow u_shadowMap;
uniform highp usampler3D u_occlusion;  // Each texel is a cube of eight cells, a byte each.
uniform vec3 u_occlusionEnd;

uniform vec3 u_emission;

vec3 LampLight(vec4 place, vec3 color) {
    vec3 toLamp = place.xyz - v_world;
    float squared = dot(toLamp, toLamp) + 1e-4;
    float inverse = inversesqrt(squared);
    float reach = max(1.0 - squared * inverse * place.w, 0.0);
    return color * (reach * reach * (0.3 + 0.7 * max(dot(v_normal, toLamp) * inverse, 0.0)));
}

vec4 OcclusionSquare(uint bytes) {
    return vec4(uvec4(bytes, bytes >> 8, bytes >> 16, bytes >> 24) & 255u);
}

float Occlusion() {
    vec3 place = clamp(v_occlusion, vec3(0), u_occlusionEnd);
    ivec3 cell = ivec3(place);
    vec3 share = place - vec3(cell);
    uvec2 cube = texelFetch(u_occlusion, cell, 0).rg;
    vec4 square = mix(OcclusionSquare(cube.x), OcclusionSquare(cube.y), share.z);
    vec2 row = mix(square.xy, square.zw, share.y);
    return mix(row.x, row.y, share.x) * (1.0 / 255.0);
}

// Rolls off everything above 0.75, so that bright colours keep their hue.
vec3 Shoulder(vec3 c) {
    vec3 over = max(c - 0.75, 0.0);
    return min(c, 0.75) + over / (1.0 + 4.0 * over);
}

// The finished, premultiplied colour of a surface with this linear albedo and straight alpha.
vec4 Shade(vec4 albedo) {
    float open = clamp(1.12 - 1.75 * Occlusion(), 0.25, 1.0);
    float lit = textureLod(u_shadowMap, v_shadow, 0.0);
    vec3 lamps = vec3(0.0);
#if LAMPS > 0
    lamps += LampLight(u_lampPlaces[0], u_lampColors[0]);
#endif
#if LAMPS > 1
    lamps += LampLight(u_lampPlaces[1], u_lampColors[1]);
#endif
    vec3 light = v_ambient * open + u_keyColor * (v_facing * lit * (0.7 + 0.3 * open)) + lamps;
    return vec4(ToSrgb(Shoulder(albedo.rgb * light + u_emission)) * albedo.a, albedo.a);
}
