// Models. Light that varies only with a face's direction is worked out here, once per vertex.
#include "color.glsl"

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;

uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform vec4 u_color;
uniform vec4 u_uvPlanes[2];

uniform vec3 u_sky;
uniform vec3 u_ground;
uniform vec3 u_toKey;
uniform mat4 u_shadowMatrix;
uniform float u_shadowOffset;
uniform mat4 u_occlusionMatrix;
uniform float u_occlusionOffset;

uniform float _Grayness;
uniform float _ColorTransparency;

out vec2 v_uv;
out vec4 v_color;
out vec4 v_extra;
out vec3 v_world;

flat out vec3 v_normal;
out vec4 v_albedo;
flat out vec3 v_ambient;
flat out float v_facing;
out vec3 v_shadow;
out vec3 v_occlusion;

invariant gl_Position;

void main() {
    vec4 local = vec4(a_position, 1);
    vec4 world = u_model * local;
    vec3 normal = normalize(u_normalMatrix * a_normal);

    v_color = a_color * u_color;
    v_color.rgb = mix(vec3(Luma(v_color.rgb)), v_color.rgb, (1.0 - _Grayness) * _ColorTransparency);
    v_uv = vec2(dot(u_uvPlanes[0], local), dot(u_uvPlanes[1], local));
    v_extra = vec4(normal, 0);
    v_world = world.xyz;

    v_normal = normal;
    v_albedo = vec4(ToLinear(v_color.rgb), v_color.a);
    v_ambient = mix(u_ground, u_sky, 0.5 + 0.5 * normal.y);
    v_facing = max(dot(normal, u_toKey), 0.0);
    v_shadow = (u_shadowMatrix * vec4(world.xyz + normal * u_shadowOffset, 1)).xyz;
    v_occlusion = (u_occlusionMatrix * vec4(world.xyz + normal * u_occlusionOffset, 1)).xyz;

    gl_Position = u_viewProjection * world;
}
