// Copies a multisampled picture into one of its means.
#include "flat.glsl"
#include "samples.glsl"

void main() {
    fragColor = MeanOfSamples(ivec2(gl_FragCoord.xy));
}
