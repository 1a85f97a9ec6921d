// A multisampled picture, read a pixel at a time: the mean of its four samples, summed in their order and rounded to
// bytes as the graphics library copies them, so that a picture reads the same from its samples and from such a copy.
uniform highp sampler2DMS u_samples;

vec4 MeanOfSamples(ivec2 pixel) {
    vec4 sum = texelFetch(u_samples, pixel, 0);
    sum += texelFetch(u_samples, pixel, 1);
    sum += texelFetch(u_samples, pixel, 2);
    sum += texelFetch(u_samples, pixel, 3);
    vec4 mean = sum * 0.25;
    return roundEven(mean * 255.0) * (1.0 / 255.0);
}
