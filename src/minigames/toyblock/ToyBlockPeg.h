#pragma once

#include "foundation/Prelude.h"
#include "items/ItemTypes.h"

namespace game {

class ToyBlock;
class ToyBlockPegPoint;

/// The peg of one side. A swipe moves it one point along the board, drawing the line it travels.
class ToyBlockPeg : public Component {
public:
    static void Describe(Type<ToyBlockPeg>& type);

    void OnStart() override { _startingPegPoint = CurrentPegPoint; }

    /// Steps in the direction in which the pointer moved, given in fractions of the screen.
    void UpdatePeg(Vec2 delta);
    void MoveToPoint(OrientationType direction);
    void TweenToPoint(Ref<ToyBlockPegPoint> to);
    void OnTweenEnd();
    /// Back on its starting point at once, also in the middle of a step.
    void ResetPeg();

    int Side = 0;
    Ref<game::ToyBlock> ToyBlock;
    Ref<ToyBlockPegPoint> CurrentPegPoint;
    /// Seconds a step takes.
    float PegSpeed = 0.2f;
    bool IsUpdating = false;

private:
    void StandOn(const ToyBlockPegPoint& point);

    Ref<ToyBlockPegPoint> _startingPegPoint;
};

}  // namespace game
