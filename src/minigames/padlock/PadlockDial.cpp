/*
 * Turns swipes into steps of one number wheel. While shown, the wheel listens to its collider; a
 * swipe changes `currentValue` at once and starts a turn to the matching angle. The padlock hears
 * of it through `DialRotated` when that turn completes. Angles are measured from the pose taken in
 * `OnCreate`, so that must run before a value is shown.
 */
#include "minigames/padlock/PadlockDial.h"

#include "engine/input/Input.h"
#include "minigames/padlock/Padlock.h"
#include "minigames/padlock/PadlockDialCollider.h"

namespace game {

REGISTER_COMPONENT(PadlockDial);

void PadlockDial::Describe(Type<PadlockDial>& type) {
    type.Base<Component>()
        .Field("padlock", &PadlockDial::padlock, Check::Required)
        .Field("dial", &PadlockDial::dial)
        .Field("numberDialCollider", &PadlockDial::numberDialCollider, Check::Required)
        .Field("maxValue", &PadlockDial::maxValue)
        .Field("minValue", &PadlockDial::minValue)
        .Field("zeroPivotValue", &PadlockDial::zeroPivotValue)
        .Field("direction", &PadlockDial::direction)
        .Field("dragReverse", &PadlockDial::dragReverse);
}

void PadlockDial::OnCreate() {
    rotation = Wheel().LocalEuler();
    oriRot = getRotation();
    // The range includes both ends: the default 1 to 6 gives 360 / 6 = 60 degrees a number.
    segmentAngle = 360 / (maxValue - minValue + 1);
    currentValue = minValue - zeroPivotValue;
    if (currentValue < 0) currentValue = maxValue;
}

// The index of the turning axis within a `Vec3` of angles; whatever is not x or y counts as z.
int PadlockDial::Axis() const {
    switch (direction) {
        case DirectionType::x: return 0;
        case DirectionType::y: return 1;
        default: return 2;
    }
}

void PadlockDial::OnShow() {
    // The check keeps a second `OnShow` from adding the listener twice, which would step the wheel
    // twice a swipe.
    if (!numberDialCollider->IsDelegated()) numberDialCollider->HandleDragEvent.Add(this, &PadlockDial::OnStopDrag);
}

void PadlockDial::OnHide() {
    if (numberDialCollider->IsDelegated()) numberDialCollider->HandleDragEvent.Remove(this, &PadlockDial::OnStopDrag);
}

int PadlockDial::Stepped(bool up) const {
    if (up) return currentValue >= maxValue ? minValue : currentValue + 1;
    return currentValue <= minValue ? maxValue : currentValue - 1;
}

void PadlockDial::OnStopDrag(Vec3 pressPosition, int changeValue) {
    // An open padlock's wheels are seized: a swipe during its opening must neither reward again nor save a wrong code.
    if (padlock->IsOpened()) return;
    // The event carries where the swipe began; where it ended is read here, so this must run at
    // the moment of release.
    const float now = Input::MousePosition().x;
    bool up = false;
    // The sign of `changeValue` settles just the tie. Pressed at x 300 and released at 340, the
    // wheel steps up with either sign; released at 300 it steps up for 1 and down for -1.
    // `dragReverse` swaps all of these.
    if (changeValue > 0) up = dragReverse ? now < pressPosition.x : now >= pressPosition.x;
    if (changeValue < 0) up = dragReverse ? now <= pressPosition.x : now > pressPosition.x;
    currentValue = Stepped(up);
    SetCurrentValue(true);
}

void PadlockDial::SetCurrentValue(bool animate) {
    // A swipe during a turn replaces that turn, so two tweens do not pull at the same wheel.
    turn.Cancel();
    // Worked out from the rest angle each time, so steps do not add up rounding errors. With the
    // defaults, value 3 stands 60 * (2 + 3 - 1) = 240 degrees from `oriRot`.
    SetRotation(oriRot + static_cast<float>(segmentAngle * (zeroPivotValue + currentValue - minValue)));
    if (!animate) {
        Wheel().SetLocalEuler(rotation);
        return;
    }
    turn = Tween::RotateLocal(Wheel(), rotation, kTurnTime).OnComplete(Bind(this, &PadlockDial::DialRotated));
}

void PadlockDial::DialRotated() {
    padlock->ChangedDial();
}

}  // namespace game
