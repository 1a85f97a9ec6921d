/*
 * Turns the tile with a sideways swipe: updates let the rotator trail the finger, and the end
 * settles on the old orientation or one quarter turn away. StepFor picks the step from the
 * distance and the finger's last movement, and End lets the tutorial veto it.
 */
#include "world/input/RotateTileDrag.h"

#include "foundation/helpers/ExtInt.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/transitions/TileMover.h"

namespace game {
namespace {

/// How closely the tile follows the finger, per second.
constexpr float kTurnFollowRate = 2;

/// From the side opposite the one that the tutorial wants, either way round leads there.
bool TutorialAllows(int current, int target) {
    const TutorialManager& tutorial = *TutorialManager::Instance();
    return tutorial.CanRotateTo(ExtInt::Opposite(ExtInt::DirectionModulus(current))) ||
           tutorial.CanRotateTo(ExtInt::DirectionModulus(target));
}

}  // namespace

void RotateTileDrag::Describe(Type<RotateTileDrag>& type) {
    type.Field("maxDragDistanceScreen", &RotateTileDrag::maxDragDistanceScreen)
        .Field("dragDistanceTreshholdToSnap", &RotateTileDrag::dragDistanceTreshholdToSnap)
        .Field("minSwipeToDragDistance", &RotateTileDrag::minSwipeToDragDistance)
        .Field("swipeBackTreshhold", &RotateTileDrag::swipeBackTreshhold);
}

void RotateTileDrag::StartDrag(float x) {
    dragging = true;
    startSwipePos = x;
    swipeDelta = 0;
    swipeDistance = 0;
}

void RotateTileDrag::UpdateDrag(float x) {
    // With the default of 120, a finger 60 pixels left of the start gives 0.5, half a quarter
    // turn.
    const float travel = Clamp((startSwipePos - x) / static_cast<float>(maxDragDistanceScreen), -1, 1);
    swipeDistance = Lerp(swipeDistance, travel, Time::UnscaledDelta() * kTurnFollowRate);
    mover->TurnStart();
    if (std::abs(swipeDistance) > minSwipeToDragDistance) {
        considered = true;
        OnTouchConsideredDrag.Raise();
        mover->TurnDelayedStart();
    }
    mover->rotator->SetDragAngle(swipeDistance * kQuarterTurn);
    // A release calls StopDrag instead of this method, so StepFor still finds the x of the frame
    // before.
    swipeDelta = x;
}

void RotateTileDrag::StopDrag(float x) {
    End(StepFor(x));
}

void RotateTileDrag::CancelDrag() {
    End(0);
}

int RotateTileDrag::StepFor(float x) const {
    // Starting at 300, a release at 345 gives -1 if the finger was last at 343, but 0 if it was at
    // 350 and coming back.
    if (x >= startSwipePos + dragDistanceTreshholdToSnap && x >= swipeDelta - swipeBackTreshhold) return -1;
    if (x <= startSwipePos - dragDistanceTreshholdToSnap && x <= swipeDelta + swipeBackTreshhold) return 1;
    return 0;
}

void RotateTileDrag::End(int step) {
    considered = dragging = false;
    mover->rotator->ApplyDrag();
    const int current = TileMover::GetOrientaton(mover->rotator->LastTargetAngle());
    if (step != 0 && !TutorialAllows(current, current + step)) step = 0;
    // A step of 0, whether cancelled, too short or vetoed, turns the tile back to where it was.
    mover->TurnTo((current + step) * kQuarterTurn, /*completeBeforeEnd=*/step == 0, 0, Ease::InOutQuad);
}

}  // namespace game
