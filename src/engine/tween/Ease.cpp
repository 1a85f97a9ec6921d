/*
 * Computes easing curves from one ease-in formula per family: Out is that curve rotated by half a
 * turn, and InOut joins a half-size In to a half-size Out.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr float kOvershoot = 1.70158f;
constexpr float kInOutOvershoot = kOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;

/// In the order of Ease, which lists In, Out and InOut of each.
enum class Family { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Back, Elastic, Bounce };

// Four parabolas that meet at 1 where one arc hands over to the next; `top` is the value at an
// arc's centre, its lowest.
float BounceOut(float t) {
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float centre, float top) { return top + (kSpan * t - centre) * (kSpan * t - centre); };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    return t < 2.5f / kSpan ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float In(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float time) {
    // The ends are answered here because some formulas miss them: Expo gives 2^-10 at 0.
    if (ease == Ease::Linear || time <= 0 || time >= 1) return Clamp01(time);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    // OutBack has index 22: family 7 is Back, and remainder 1 is Out.
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return In(family, time, kOvershoot);
    if (index % 3 == 1) return 1 - In(family, 1 - time, kOvershoot);
    return time < 0.5f ? In(family, 2 * time, kInOutOvershoot) / 2 : 1 - In(family, 2 - 2 * time, kInOutOvershoot) / 2;
}

}  // namespace engine
