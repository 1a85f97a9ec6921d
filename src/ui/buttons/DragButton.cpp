/*
 * Turns a pointer drag along one axis into a whole-number value and slides the knob to the place
 * of that value. Drag clamps the pointer coordinate, rounds it to a step, raises the event on a
 * change and then calls SetPosition, which can also be called alone after currentValue is set.
 */
#include "ui/buttons/DragButton.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace game {

REGISTER_COMPONENT(DragButton);

void DragButton::Describe(Type<DragButton>& type) {
    type.Base<InputBehaviour>()
        .Field("clampMin", &DragButton::clampMin)
        .Field("clampMax", &DragButton::clampMax)
        .Field("directionType", &DragButton::directionType)
        .Field("min", &DragButton::min)
        .Field("max", &DragButton::max)
        .Field("dragEvent", &DragButton::dragEvent)
        .Field("cam", &DragButton::cam, Check::Required)
        .Field("currentValue", &DragButton::currentValue)
        .Field("TweeningSpeed", &DragButton::TweeningSpeed)
        .Method("SetPosition", &DragButton::SetPosition);
}

void DragButton::OnCreate() {
    if (!isInitialized) Initialize();
}

void DragButton::Initialize() {
    oriPosition = Object().Position();
    isInitialized = true;
}

Vec3 DragButton::PointerInWorld() const {
    return cam->ScreenToWorldPoint({Input::MousePosition(), 0});
}

void DragButton::HandleStartDrag() {
    inputPosition = PointerInWorld();
}

void DragButton::Drag() {
    inputPosition = PointerInWorld();
    // With w there is no axis to read, so delta keeps its last value.
    if (directionType != DirectionType::w)
        delta = Clamp(inputPosition[static_cast<int>(directionType)], clampMin, clampMax);
    currentValue = ValueAt(delta);
    // oldValue starts at -1, so the first drag raises the event even if the knob stays on its
    // initial step 0. Listeners run before oldValue is updated.
    if (currentValue != oldValue) dragEvent.Raise();
    oldValue = currentValue;
    SetPosition();
}

int DragButton::ValueAt(float coordinate) const {
    // With clamps 0 and 10 and steps 0 to 2, coordinate 6 gives 2 * 0.6 + 0 = 1.2, which rounds to
    // step 1.
    return RoundToInt((max - min) * InverseLerp(clampMin, clampMax, coordinate) + min);
}

void DragButton::SetPosition() {
    // The resting position must be captured before the first tween moves the object, even if this
    // is called ahead of OnCreate.
    if (!isInitialized) Initialize();
    Vec3 newPosition = oriPosition;
    if (directionType != DirectionType::w) {
        newPosition[static_cast<int>(directionType)] = Lerp(clampMin, clampMax, InverseLerp(min, max, currentValue));
    }
    // A move still running from the previous call would compete with the new one.
    Tween::Cancel(Object());
    Tween::Move(Object(), newPosition, TweeningSpeed);
}

}  // namespace game
