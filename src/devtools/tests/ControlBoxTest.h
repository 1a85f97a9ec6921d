#pragma once

#include "devtools/tests/MinigameTest.h"

namespace game {

class BasementControlBox;

/// Pulls the control box's levers at random for a while, then lights the right five lamps, which solves it.
class ControlBoxTest : public MinigameTest {
public:
    static void Describe(Type<ControlBoxTest>& type);

    void Test() override;
    void Update() override;
    Routine ButtonPusher();
    Routine Solver();

    /// Seconds of random play before the solver takes over.
    float testDuration = 3;
    Ref<BasementControlBox> control;
    /// The lamp that the box lights next, 0 to 4.
    int index = 0;
    bool activated = false;

private:
    void Press(int colorIndex);

    float playLeft_ = 0;
    bool pusherEnded_ = false;
};

}  // namespace game
