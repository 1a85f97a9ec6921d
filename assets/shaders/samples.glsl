// A multisampled picture, read a pixel at a time: the mean of its four samples, rounded to bytes as a copy of the
// means would be, so that a picture reads the same from its samples and from such a copy.
uniform highp sampler2DMS u_samples;

vec4 MeanOfSamples(ivec2 pixel) {
    vec4 sum = round(texelFetch(u_samples, pixel, 0) * 255.0) + round(texelFetch(u_samples, pixel, 1) * 255.0);
    sum += round(texelFetch(u_samples, pixel, 2) * 255.0) + round(texelFetch(u_samples, pixel, 3) * 255.0);
    return floor((sum + 2.0) * 0.25) * (1.0 / 255.0);
}
