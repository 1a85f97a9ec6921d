/*
 * Computes each easing curve directly from its progress, without any state. Many Out curves are
 * the In curve turned about the middle, 1 - In(1 - k), and most InOut curves are put together by
 * Join from two half-size curves. Elastic and Back leave the range from 0 to 1 on their way, so
 * callers must cope with values beyond both ends.
 */
#include "foundation/Easing.h"

#include <cmath>
#include <numbers>

namespace game::Easing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// One swing lasts 0.4 of the progress. The shift of 0.1 in the two functions below is a quarter
// swing, which makes ElasticRise end at 1 and ElasticSettle start at 0.
constexpr float kElasticFrequency = 2 * kPi / 0.4f;
constexpr float kOvershoot = 1.70158f;
// Larger than kOvershoot because InOut halves the curve: the dip of about 0.2 becomes 0.1, the
// same as in Back::In.
constexpr float kOvershootInOut = 2.5949094f;

/// Plays `in` over the first half of the time and `out` over the second.
float Join(float (*in)(float), float (*out)(float), float k) {
    // Both halves meet at 0.5. With the quadratic curves, k = 0.75 gives 0.5 * Out(0.5) + 0.5 =
    // 0.875.
    return k < 0.5f ? 0.5f * in(2 * k) : 0.5f * out(2 * k - 1) + 0.5f;
}

float ElasticRise(float k) {
    return -std::exp2(10 * (k - 1)) * std::sin((k - 1.1f) * kElasticFrequency);
}
float ElasticSettle(float k) {
    return std::exp2(-10 * k) * std::sin((k - 0.1f) * kElasticFrequency) + 1;
}
float BackRise(float k, float overshoot) {
    // Negative until k reaches overshoot / (overshoot + 1), about 0.63 for kOvershoot; this is the
    // pull backwards before the rise.
    return k * k * ((overshoot + 1) * k - overshoot);
}

}  // namespace

float Linear(float k) {
    return k;
}

float Quadratic::In(float k) {
    return k * k;
}
float Quadratic::Out(float k) {
    // The same as 1 - (1 - k) * (1 - k), multiplied out.
    return k * (2 - k);
}
float Quadratic::InOut(float k) {
    return Join(In, Out, k);
}

float Cubic::In(float k) {
    return k * k * k;
}
float Cubic::Out(float k) {
    return 1 - In(1 - k);
}
float Cubic::InOut(float k) {
    return Join(In, Out, k);
}

float Quartic::In(float k) {
    return k * k * k * k;
}
float Quartic::Out(float k) {
    return 1 - In(1 - k);
}
float Quartic::InOut(float k) {
    return Join(In, Out, k);
}

float Quintic::In(float k) {
    return k * k * k * k * k;
}
float Quintic::Out(float k) {
    return 1 - In(1 - k);
}
float Quintic::InOut(float k) {
    return Join(In, Out, k);
}

float Sinusoidal::In(float k) {
    return 1 - std::cos(k * kPi / 2);
}
float Sinusoidal::Out(float k) {
    return std::sin(k * kPi / 2);
}
float Sinusoidal::InOut(float k) {
    return 0.5f * (1 - std::cos(kPi * k));
}

float Exponential::In(float k) {
    // The power alone would start at 2^-10, about 0.001, instead of 0; Out has the same gap at its
    // end.
    return k == 0 ? 0 : std::exp2(10 * (k - 1));
}
float Exponential::Out(float k) {
    return k == 1 ? 1 : 1 - std::exp2(-10 * k);
}
float Exponential::InOut(float k) {
    return Join(In, Out, k);
}

float Circular::In(float k) {
    // A k above 1 would take the root of a negative number and give NaN.
    return 1 - std::sqrt(1 - k * k);
}
float Circular::Out(float k) {
    return std::sqrt(1 - (k - 1) * (k - 1));
}
float Circular::InOut(float k) {
    return Join(In, Out, k);
}

float Elastic::In(float k) {
    return k == 0 || k == 1 ? k : ElasticRise(k);
}
float Elastic::Out(float k) {
    return k == 0 || k == 1 ? k : ElasticSettle(k);
}
float Elastic::InOut(float k) {
    return Join(ElasticRise, ElasticSettle, k);
}

float Back::In(float k) {
    return BackRise(k, kOvershoot);
}
float Back::Out(float k) {
    return 1 - In(1 - k);
}
float Back::InOut(float k) {
    return k < 0.5f ? 0.5f * BackRise(2 * k, kOvershootInOut) : 1 - 0.5f * BackRise(2 - 2 * k, kOvershootInOut);
}

float Bounce::In(float k) {
    return 1 - Out(1 - k);
}
float Bounce::Out(float k) {
    constexpr float kSpan = 2.75f;
    // A parabola whose lowest point is `peak`, at `centre` / 2.75. Neighbouring arcs meet at 1: at
    // k = 1 / 2.75 the first gives 1 and the second 0.25 + 0.75.
    const auto arc = [k](float centre, float peak) {
        const float distance = k - centre / kSpan;
        return kSpan * kSpan * distance * distance + peak;
    };
    if (k < 1 / kSpan) return arc(0, 0);
    if (k < 2 / kSpan) return arc(1.5f, 0.75f);
    if (k < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}
float Bounce::InOut(float k) {
    return Join(In, Out, k);
}

}  // namespace game::Easing
