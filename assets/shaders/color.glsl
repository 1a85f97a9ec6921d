// Colour arithmetic shared by all shaders. The sRGB curves are polynomial fits: pow() is dear without a GPU.

vec3 ToLinear(vec3 c) {
    return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878);
}

vec3 ToSrgb(vec3 c) {
    vec3 root = sqrt(c);
    return root * (1.138 - 0.138 * root);
}

float Luma(vec3 c) {
    return dot(c, vec3(0.2126, 0.7152, 0.0722));
}

vec4 Premultiply(vec4 c) {
    return vec4(c.rgb * c.a, c.a);
}
