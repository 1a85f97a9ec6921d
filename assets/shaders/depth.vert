// Shadow maps and the depth of fading models. The position must come out exactly as in mesh.vert.
layout(location = 0) in vec3 a_position;

uniform mat4 u_viewProjection;
uniform mat4 u_model;

invariant gl_Position;

void main() {
    vec4 world = u_model * vec4(a_position, 1);
    gl_Position = u_viewProjection * world;
}
