#pragma once

#include "world/input/InputBehaviour.h"

namespace game {

class LinePadlock;

/// One peg of the padlock in the viewer. Each click turns it a quarter turn about its local x axis.
class PadlockPeg : public InputBehaviour {
public:
    static constexpr int kOrientations = 4;
    static constexpr float kQuarterTurn = 90;

    static void Describe(Type<PadlockPeg>& type);

    void OnCreate() override { _origposition = Object().LocalPosition(); }
    /// Completes a turn that was cut short when the viewer closed.
    void OnEnable() override;
    void HandleClick() override;

    bool IsRight() const { return Orientation == 0 || (canBeReversed && Orientation == 2); }
    void SetOrientation(int orientation);
    void StartTurn(int direction);
    Routine Turn();
    void Select();
    void Deselect();

    /// Its place in the save's list.
    int ID = -1;
    Ref<LinePadlock> padlock;
    /// It looks the same upside down.
    bool canBeReversed = false;
    /// In quarter turns from the right one.
    int Orientation = 0;
    /// How far it stands out while it is selected or turning.
    float SelectedPegOffset = 0.0001f;
    Ref<PadlockPeg> up;
    Ref<PadlockPeg> down;
    Ref<PadlockPeg> right;
    Ref<PadlockPeg> left;
    float turnSpeed = 0.2f;
    bool isTurning = false;
    bool isSelected = false;

private:
    void SetRaised(bool raised);

    Vec3 _origposition{0};
    Vec3 currentRotation{0};
    Vec3 targetRotation{0};
};

}  // namespace game
