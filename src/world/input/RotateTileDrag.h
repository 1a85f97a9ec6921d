#pragma once

#include "foundation/Prelude.h"

namespace game {

class TileMover;

/// The sideways swipe on the plinth that turns the tile. Distances are in screen pixels.
class RotateTileDrag {
public:
    static void Describe(Type<RotateTileDrag>& type);
    virtual ~RotateTileDrag() = default;

    virtual void StartDrag(float x);
    virtual void StopDrag(float x);
    virtual void CancelDrag();
    virtual void UpdateDrag(float x);

    bool isDragging() const { return dragging; }
    bool touchIsBeingConsideredRotateDrag() const { return considered; }

    /// The travel of a quarter turn.
    int maxDragDistanceScreen = 120;
    float dragDistanceTreshholdToSnap = 40;
    /// As a share of a quarter turn.
    float minSwipeToDragDistance = 0.15f;
    /// A finger that came back further than this in its last frame has changed its mind.
    float swipeBackTreshhold = 0.05f;
    /// Raised in every frame in which the swipe counts.
    Event<> OnTouchConsideredDrag;
    Ref<TileMover> mover;

private:
    /// The quarter turns that a release there asks for.
    int StepFor(float x) const;
    void End(int step);

    bool considered = false;
    bool dragging = false;
    float startSwipePos = 0;
    /// The finger's x in the last update.
    float swipeDelta = 0;
    float swipeDistance = 0;
};

}  // namespace game
