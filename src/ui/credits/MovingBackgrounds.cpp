/*
 * Moves background layers every frame in one of two ways. One component copies a scrolled
 * rectangle's height, times a scale, to its followers. The other turns changes of device tilt into
 * a damped speed, adds that up to a bounded position and spreads the layers by it.
 */
#include "ui/credits/MovingBackgrounds.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A sideways pull of 0.5 g counts as a tilt of -45 degrees.
constexpr float kDegreesPerGravity = -90;
constexpr float kTiltDamping = 0.5f;

REGISTER_COMPONENT(FollowScrollBackground);

void FollowScrollBackground::Describe(Type<FollowScrollBackground>& type) {
    type.Base<Component>()
        .Field("toFollow", &FollowScrollBackground::toFollow, Check::Required)
        .Field("followers", &FollowScrollBackground::followers)
        .Field("scale", &FollowScrollBackground::scale);
}

void FollowScrollBackground::Update() {
    for (const auto& follower : followers) {
        const Vec3 position = follower->LocalPosition();
        follower->SetLocalPosition({position.x, toFollow->Object().LocalPosition().y * scale, position.z});
    }
}

REGISTER_COMPONENT(GyroParalaxBackground);

void GyroParalaxBackground::Describe(Type<GyroParalaxBackground>& type) {
    type.Base<Component>()
        .Field("moveDistance", &GyroParalaxBackground::moveDistance)
        .Field("deltaAngleToReactTo", &GyroParalaxBackground::deltaAngleToReactTo)
        .Field("transformsToMove", &GyroParalaxBackground::transformsToMove);
}

void GyroParalaxBackground::Update() {
    // The angle is a divisor below, so zero switches the effect off.
    if (deltaAngleToReactTo == 0) return;
    const float tilt = Input::Acceleration().x * kDegreesPerGravity;
    // The first frame has no earlier tilt to compare with and only records one; a frame time of
    // zero would break the division.
    if (const float frameTime = Time::Delta(); lastRot && frameTime > 0) {
        dampedSpeed = Lerp(dampedSpeed, DeltaAngle(tilt, *lastRot) / frameTime, frameTime * kTiltDamping);
        // It slows to a stop as it nears either end.
        const float side = Sign(dampedSpeed);
        // With a limit of 60 and a position of 45, moving outwards leaves (60 - 45) / 60 = 0.25 of
        // the speed, while moving back gives 1.75, clamped to full speed.
        const float roomLeft = Clamp01(side * (side * deltaAngleToReactTo - currentPos) / deltaAngleToReactTo);
        currentPos += roomLeft * dampedSpeed * frameTime;
    }
    for (const auto& layer : transformsToMove) {
        const Vec3 position = layer->LocalPosition();
        layer->SetLocalPosition({currentPos / deltaAngleToReactTo * moveDistance, position.y, position.z});
    }
    lastRot = tilt;
}

}  // namespace game
