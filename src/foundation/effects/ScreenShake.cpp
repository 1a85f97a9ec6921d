/*
 * Shakes an object by placing it at a random offset from a stored position each frame. Both ways
 * to start go through BeginShake, and both ways to end go through StopShaking, which puts the
 * object back.
 */
#include "foundation/effects/ScreenShake.h"

namespace game {

REGISTER_COMPONENT(ScreenShake);

void ScreenShake::Describe(Type<ScreenShake>& type) {
    type.Base<Component>().Method("StopShaking", &ScreenShake::StopShaking);
}

void ScreenShake::StartShaking(float intensity, float delay) {
    BeginShake();
    if (Object().IsActive()) StartRoutine(ShakeEndlessly(intensity, delay));
}

void ScreenShake::ShakeForSeconds(float intensity, float time, bool isEasing) {
    BeginShake();
    if (Object().IsActive()) StartRoutine(ShakeFor(intensity, time, isEasing));
}

void ScreenShake::StopShaking() {
    // When no shake is on, the stored position may be out of date, so the object must not be moved
    // to it.
    if (!std::exchange(_isShaking, false)) return;
    StopAllRoutines();
    Object().SetPosition(_originalPosition);
}

void ScreenShake::BeginShake() {
    // Ending the old shake first restores the object. Otherwise a jittered position would be
    // stored as the resting place, and the object would wander with each new shake.
    StopShaking();
    _originalPosition = Object().Position();
    _isShaking = true;
}

void ScreenShake::Jitter(float intensity) {
    if (Time::Scale() > 0) Object().SetPosition(_originalPosition + Random::InsideUnitSphere() * intensity);
}

Routine ScreenShake::ShakeEndlessly(float intensity, float delay) {
    co_await WaitSeconds(delay);
    while (_isShaking) {
        Jitter(intensity);
        co_await NextFrame();
    }
}

Routine ScreenShake::ShakeFor(float intensity, float time, bool isEasing) {
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        // Over 2 seconds the factor is 0.5 after half a second, 1 after one second and 0.5 again
        // after one and a half.
        Jitter(intensity * (isEasing ? 1 - 2 * std::abs(0.5f - elapsed / time) : 1));
        co_await NextFrame();
    }
    StopShaking();
}

}  // namespace game
