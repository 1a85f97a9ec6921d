/*
 * Turns its own object about the vertical axis with a tween, and dragTransf by the drag angle that
 * comes on top. A tweened turn ends in OnTurnComplete, which clears isTweening before it raises
 * TurnComplete, so listeners find the turn finished. That happens at the end of the tween, or
 * after 0.6 of its time when an early end is asked for.
 */
#include "world/transitions/TileRotation.h"

#include "world/data/Coordinate.h"

namespace game {

/// The share of its time after which a turn that completes early does so.
constexpr float kEarlyCompletion = 0.6f;

REGISTER_COMPONENT(TileRotation);

void TileRotation::Describe(Type<TileRotation>& type) {
    type.Base<Component>()
        .Field("dragTransf", &TileRotation::dragTransf, Check::Required)
        .Field("defaultTime", &TileRotation::defaultTime);
}

void TileRotation::SetRotatedAngle(float angle) {
    rotation.y = angle;
    Object().SetLocalEuler(rotation);
}

void TileRotation::SetDragAngle(float angle) {
    dragRotation.y = angle;
    dragTransf->SetLocalEuler(dragRotation);
}

// With 90 turned and 20 dragged this leaves 110 and 0; the sum must be taken before the drag is
// cleared.
void TileRotation::ApplyDrag() {
    SetRotatedAngle(EffectiveAngle());
    SetDragAngle(0);
}

void TileRotation::TurnTo(float angle, float time, bool completeBeforeEnd, Ease ease) {
    // A turn that has completed early may still be settling.
    tweenId.Cancel();
    isTweening = true;
    tweenId = Tween::RotateLocalY(Object(), angle, time).Ease(ease);
    if (completeBeforeEnd) {
        Tween::DelayedCall(Object(), time * kEarlyCompletion, Bind(this, &TileRotation::OnTurnComplete));
    } else {
        tweenId.OnComplete(Bind(this, &TileRotation::OnTurnComplete));
    }
    lastTargetAngle = angle;
}

void TileRotation::TurnToSnap(float angle, bool completeBeforeEnd) {
    const float quarters = std::abs(DeltaAngle(RotatedAngle(), angle)) / kQuarterTurn;
    TurnTo(angle, defaultTime * quarters, completeBeforeEnd, Ease::OutCirc);
}

void TileRotation::OnTurnComplete() {
    isTweening = false;
    TurnComplete.Raise();
}

}  // namespace game
