/*
 * Places two sliding tiles by one progress value, t, from 0 at the start to 1 at the end. A
 * routine lets t chase the drag and, once that is decided, runs it on to 1 or back to 0. Callbacks
 * come in a fixed order: onSucceed or onCancel, then onAlmostDone, then onDone.
 */
#include "world/transitions/TileDragMoveTransition.h"

#include "foundation/Easing.h"

namespace game {

/// The progress at which the outcome is plain enough for navigation to refresh.
constexpr float kAlmostThere = 0.5f;
constexpr float kAlmostBack = 0.2f;

Routine TileDragMoveTransition::FollowDragMovement(DragTileDataPtr data, Ref<SceneObject> currentTile,
                                                   Ref<SceneObject> otherTile, Vec3 positionFrom, Vec3 positionTo,
                                                   Action onCancel, Action onSucceed, Outcome onDone,
                                                   Outcome onAlmostDone) const {
    float t = 0;
    const auto moveTowards = [&](float goal) {
        // A full run from 0 to 1 takes at least jumpTime seconds, so the tiles trail a faster
        // drag.
        t = MoveTowards(t, goal, Time::Delta() / jumpTime);
        SetCurrentTileLocation(t, *currentTile, positionTo);
        SetOtherTileLocation(t, *otherTile, positionFrom);
    };
    while (!data->canceled && !data->succeeded) {
        moveTowards(data->t);
        co_await NextFrame();
    }

    // A cancel wins if both flags are set.
    const bool success = !data->canceled;
    // These two callbacks may be empty; onDone and onAlmostDone are called without a test and must
    // be set.
    if (const Action& decided = success ? onSucceed : onCancel) decided();
    const float goal = success ? 1 : 0;
    bool almostDone = false;
    const auto announce = [&](bool due) {
        if (almostDone || !due) return;
        almostDone = true;
        onAlmostDone(success);
    };
    // Going on, the news comes in the frame that passes the mark; running back, only after that frame was shown.
    do {
        moveTowards(goal);
        if (success) announce(t > kAlmostThere);
        co_await NextFrame();
        if (!success) announce(t < kAlmostBack);
    } while (t != goal);
    onDone(success);
    co_await NextFrame();
}

// With jumpTime 1 and timeBeforeLeaving 0.3, t = 0.3 gives a leaving of 0 and t = 0.65 gives 0.5.
// jumpTime must be the larger of the two.
void TileDragMoveTransition::SetCurrentTileLocation(float t, SceneObject& currentTile, Vec3 positionTo) const {
    const float leaving = InverseLerp(timeBeforeLeaving / jumpTime, 1, t);
    currentTile.SetLocalPosition(Lerp(Vec3(0), positionTo, Easing::Exponential::Out(leaving)));
}

void TileDragMoveTransition::SetOtherTileLocation(float t, SceneObject& otherTile, Vec3 positionFrom) const {
    otherTile.SetLocalPosition(Lerp(positionFrom, Vec3(0), Easing::Exponential::Out(Clamp01(t))));
}

}  // namespace game
