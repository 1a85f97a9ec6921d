/*
 * Moves a peg point by point over its side's board. A pull is reduced to one of four directions,
 * the current point names the neighbour there, and the peg glides to it while the joining line
 * grows. IsUpdating holds off further steps until OnTweenEnd has had the side checked.
 */
#include "minigames/toyblock/ToyBlockPeg.h"

#include "core/audio/AudioManager.h"
#include "engine/tween/Tween.h"
#include "minigames/toyblock/ToyBlock.h"
#include "minigames/toyblock/ToyBlockLine.h"
#include "minigames/toyblock/ToyBlockPegPoint.h"

namespace game {

REGISTER_COMPONENT(ToyBlockPeg);

void ToyBlockPeg::Describe(Type<ToyBlockPeg>& type) {
    type.Base<Component>()
        .Field("Side", &ToyBlockPeg::Side)
        .Field("ToyBlock", &ToyBlockPeg::ToyBlock, Check::Required)
        .Field("CurrentPegPoint", &ToyBlockPeg::CurrentPegPoint, Check::Required)
        .Field("PegSpeed", &ToyBlockPeg::PegSpeed);
}

void ToyBlockPeg::UpdatePeg(Vec2 delta) {
    // Only the signs and the larger component matter, not the unit: (30, -40) steps down. An exact
    // tie counts as vertical.
    if (std::abs(delta.x) > std::abs(delta.y)) {
        MoveToPoint(delta.x > 0 ? OrientationType::Right : OrientationType::Left);
    } else {
        MoveToPoint(delta.y > 0 ? OrientationType::Up : OrientationType::Down);
    }
}

void ToyBlockPeg::MoveToPoint(OrientationType direction) {
    if (IsUpdating) return;
    const Ref<ToyBlockPegPoint> next = CurrentPegPoint->NeighbourTowards(direction);
    // At the board's edge nothing happens: no sound, and IsUpdating stays false.
    if (!next) return;
    AudioManager::Instance()->PlayOneshot(ToyBlock->PegMoveSFX);
    TweenToPoint(next);
    IsUpdating = true;
}

void ToyBlockPeg::TweenToPoint(Ref<ToyBlockPegPoint> to) {
    const Vec3 target = to->Object().LocalPosition();
    Tween::Cancel(Object());
    Tween::MoveLocal(Object(), Vec3(target.x, target.y, Object().LocalPosition().z), PegSpeed)
        .OnComplete(Bind(this, &ToyBlockPeg::OnTweenEnd));

    const Vec3 direction = Normalized(target - CurrentPegPoint->Object().LocalPosition());
    // The list holds the lines of all sides; matching both end points picks out the right one.
    for (const Ref<ToyBlockLine> line : ToyBlock->Lines()) {
        if (line->Joins(*CurrentPegPoint, *to)) {
            line->TweenLine(&CurrentPegPoint->Object(), &to->Peg->Object(), PegSpeed, direction);
        }
    }
    // Must come after the direction and the line search, which need the point being left. It
    // changes as the step starts, so during the glide it already names the destination.
    CurrentPegPoint = to;
}

void ToyBlockPeg::OnTweenEnd() {
    ToyBlock->IsSideCompleted(Side);
    IsUpdating = false;
}

void ToyBlockPeg::ResetPeg() {
    // A step under way would carry the peg on to where the lines no longer lead.
    Tween::Cancel(Object());
    IsUpdating = false;
    // The point held when OnStart ran, so that must have happened before any reset.
    CurrentPegPoint = _startingPegPoint;
    StandOn(*CurrentPegPoint);
}

void ToyBlockPeg::StandOn(const ToyBlockPegPoint& point) {
    const Vec3 at = point.Object().LocalPosition();
    // The peg keeps its own depth and takes only x and y from the point.
    Object().SetLocalPosition({at.x, at.y, Object().LocalPosition().z});
}

}  // namespace game
