/*
 * Drives two repeating scale animations from a clock that wraps once per pulse. OnStart records
 * the resting scale and sets the clock to its offset; Update then advances the clock, turns it
 * into an eased share from 0 to 1 and blends between the resting and largest scales.
 */
#include "foundation/effects/Pulses.h"

#include "foundation/Easing.h"
#include "ui/overlays/Fader.h"

namespace game {
namespace {

void AdvancePulse(float& t, float period) {
    t += Time::Delta();
    // Subtracting the period, rather than resetting to 0, keeps the overshoot so that the rhythm
    // doesn't drift: with a period of 1, 1.03 becomes 0.03. With a period of 0 nothing is taken
    // off and t only rises.
    if (t > period) t -= period;
}

/// A span of no length is over at once.
float Progress(float elapsed, float span) {
    return span > 0 ? Clamp01(elapsed / span) : 1;
}

}  // namespace

REGISTER_COMPONENT(PulseAnimation);
REGISTER_COMPONENT(HeartBeatAnimation);

void PulseAnimation::Describe(Type<PulseAnimation>& type) {
    type.Base<Component>()
        .Field("tOffset", &PulseAnimation::tOffset)
        .Field("fader", &PulseAnimation::fader)
        .Field("maxScale", &PulseAnimation::maxScale)
        .Field("timeUntillEnd", &PulseAnimation::timeUntillEnd)
        .Field("timeForOnePulse", &PulseAnimation::timeForOnePulse)
        .Field("extraOpacity", &PulseAnimation::extraOpacity);
}

void PulseAnimation::OnStart() {
    // Read once, before Update changes it, so that each pulse starts from the same size.
    defaultScale = Object().LocalScale();
    t = tOffset;
}

void PulseAnimation::Update() {
    AdvancePulse(t, timeForOnePulse);
    const float grown = Easing::Quadratic::Out(Progress(t, timeUntillEnd));
    Object().SetLocalScale(Lerp(defaultScale, maxScale, grown));
    // Halfway through the growth `grown` is already 0.75, which sets the fader to 0.25. With
    // extraOpacity it is squared to 0.5625, which leaves about 0.44.
    if (fader) fader->SetCurrent(1 - (extraOpacity ? Easing::Quadratic::In(grown) : grown));
}

void HeartBeatAnimation::Describe(Type<HeartBeatAnimation>& type) {
    type.Base<Component>()
        .Field("objectToTransform", &HeartBeatAnimation::objectToTransform)
        .Field("tOffset", &HeartBeatAnimation::tOffset)
        .Field("maxScale", &HeartBeatAnimation::maxScale)
        .Field("tToReachMax", &HeartBeatAnimation::tToReachMax)
        .Field("timeForOnePulse", &HeartBeatAnimation::timeForOnePulse);
}

void HeartBeatAnimation::OnStart() {
    // The fallback has to come before the scale is read through this reference.
    if (!objectToTransform) objectToTransform = &Object();
    defaultScale = objectToTransform->LocalScale();
    t = tOffset;
}

void HeartBeatAnimation::Update() {
    AdvancePulse(t, timeForOnePulse);
    // The two branches meet at full size. With a peak at 0.2 and a period of 1, t = 0.6 is halfway
    // through the fall: the eased value is about 0.87, so about 0.13 of the swelling is left.
    const float swollen = t < tToReachMax
                              ? Easing::Circular::In(Progress(t, tToReachMax))
                              : 1 - Easing::Circular::Out(Progress(t - tToReachMax, timeForOnePulse - tToReachMax));
    objectToTransform->SetLocalScale(Lerp(defaultScale, maxScale, swollen));
}

}  // namespace game
