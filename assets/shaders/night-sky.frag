// The sky behind the stars: a glow along the horizon, and a cloudy band across the dark.
#include "flat.glsl"
#include "noise.glsl"

uniform vec4 _HorizonColor;
uniform vec4 _MiddleColor;
uniform vec4 _ZenithColor;
uniform vec4 _BandColor;
uniform float _BandSlope;

void main() {
    vec3 sky = mix(_HorizonColor.rgb, _MiddleColor.rgb, smoothstep(0.14, 0.4, v_uv.y));
    sky = mix(sky, _ZenithColor.rgb, smoothstep(0.3, 0.8, v_uv.y));

    float cloud = 0.55 * Noise(v_uv * 11.0) + 0.3 * Noise(mat2(21, 17, -17, 21) * v_uv) + 0.15 * Noise(v_uv * 83.0);
    float across = (v_uv.y - 0.62 - _BandSlope * (v_uv.x - 0.5)) * 7.0 + cloud - 0.5;
    sky += _BandColor.rgb * (exp(-across * across) * (0.25 + cloud * cloud));

    // A little grain keeps the gradients from banding.
    fragColor = vec4(sky + (Hash(gl_FragCoord.xy) - 0.5) / 160.0, 1.0);
}
