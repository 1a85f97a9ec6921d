// Canvases, particles, lines and image effects.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_extra;

uniform mat4 u_viewProjection;
uniform vec4 u_color;

out vec2 v_uv;
out vec4 v_color;
out vec4 v_extra;
out vec3 v_world;

void main() {
    v_uv = a_uv;
    v_color = a_color * u_color;
    v_extra = a_extra;
    v_world = a_position;
    gl_Position = u_viewProjection * vec4(a_position, 1);
}
