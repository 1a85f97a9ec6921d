#pragma once

#include "engine/tween/Tween.h"
#include "foundation/DirectionType.h"
#include "foundation/Prelude.h"

namespace game {

class Padlock;
class PadlockDialCollider;

/// One number wheel of a dial padlock in the viewer. A swipe over it steps its value by one, wrapping round.
class PadlockDial : public Component {
public:
    static constexpr float kTurnTime = 0.3f;

    static void Describe(Type<PadlockDial>& type);

    /// Takes its rest pose; the wheel is its own object unless `dial` says otherwise.
    void OnCreate() override;

    /// Listen to the collider while the padlock is shown.
    void OnShow();
    void OnHide();
    /// Steps by the swipe that began at `pressPosition`.
    void OnStopDrag(Vec3 pressPosition, int changeValue);
    /// Turns the wheel to show `CurrentValue`; only an animated turn tells the padlock.
    void SetCurrentValue(bool animate);
    void DialRotated();

    int CurrentValue() const { return currentValue; }
    void CurrentValue(int value) { currentValue = value; }
    /// The angle about its axis.
    float getRotation() const { return rotation[Axis()]; }
    void SetRotation(float angle) { rotation[Axis()] = angle; }
    /// The value after one step up or down, wrapping at the ends of the range.
    int Stepped(bool up) const;

    Ref<Padlock> padlock;
    Ref<SceneObject> dial;
    Ref<PadlockDialCollider> numberDialCollider;
    int maxValue = 6;
    int minValue = 1;
    /// How many segments value `minValue` stands from the rest angle.
    int zeroPivotValue = 2;
    DirectionType direction = DirectionType::x;
    bool dragReverse = false;
    int segmentAngle = 60;
    float oriRot = 0;
    int currentValue = 0;
    Vec3 rotation{0};

private:
    int Axis() const;
    SceneObject& Wheel() const { return dial ? *dial : Object(); }

    Tween turn;
};

}  // namespace game
