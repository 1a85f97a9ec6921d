#pragma once

#include "items/closeups/LayoutItem.h"
#include "world/data/Coordinate.h"

namespace game {

class GenericTween;
class LinePadlockPassive;
class PadlockPeg;

/// The fridge's padlock in the viewer. It opens when the lines on all its pegs lie right, and then taps its master item
/// in SUCCESS.
class LinePadlock : public LayoutItem {
public:
    static void Describe(Type<LinePadlock>& type);

    /// Unless they are listed, the pegs are those below it, and neighbours in rows of four.
    void OnLoaded() override;
    void Activate() override;
    void Deactivate() override;

    /// Moves the selection of a controller.
    void Select(Direction direction);
    void CheckUnlocked();
    void TweenEnd();

    /// Lifts the shackle.
    Ref<GenericTween> tween;
    std::vector<Ref<PadlockPeg>> pegs;
    /// The clues: the plotter's drawing and Gran's grace.
    int PrintedPaperId = 26303;
    int ReligionPaperId = 26219;
    bool IsSolved = false;
    Ref<PadlockPeg> currentSelection;

private:
    Ref<LinePadlockPassive> _passivePadLock;
    bool _isActivated = false;
};

}  // namespace game
