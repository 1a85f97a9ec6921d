/*
 * Follows a swipe on the ground plane and reports its progress through a DragTileData record
 * shared with the WorldSpawner. Until the swipe passes minSwipeToDragDistance nothing moves; then
 * its axis and direction are fixed until the drag ends. Updates write a smoothed progress into the
 * record, and the end marks it succeeded or canceled.
 */
#include "world/input/MoveTileDrag.h"

#include "engine/render/Camera.h"
#include "world/transitions/TileMover.h"
#include "world/transitions/WorldSpawner.h"

namespace game {

/// How closely the tile follows the finger, per second.
constexpr float kFollowRate = 8;

void MoveTileDrag::Describe(Type<MoveTileDrag>& type) {
    type.Field("transformSpace", &MoveTileDrag::transformSpace, Check::Required)
        .Field("maxDragDistanceScreen", &MoveTileDrag::maxDragDistanceScreen)
        .Field("dragProcentTresholdToSnap", &MoveTileDrag::dragProcentTresholdToSnap)
        .Field("minSwipeToDragDistance", &MoveTileDrag::minSwipeToDragDistance);
}

void MoveTileDrag::StartDrag(Vec2 position) {
    // Marks a record left from an earlier drag as canceled before it is dropped.
    CancelDrag();
    dragging = true;
    swipeDistance = 0;
    startSwipePos = GroundPosition(position);
    direction = -1;
}

void MoveTileDrag::UpdateDrag(Vec2 position) {
    // Start minus current, so a finger moving towards +x gives a negative swipe.x, which
    // ChooseDirection reads as Right.
    const Vec2 swipe = startSwipePos - GroundPosition(position);
    if (!considered) {
        if (std::max(std::abs(swipe.x), std::abs(swipe.y)) <= minSwipeToDragDistance) return;
        ChooseDirection(swipe);
    }
    swipeDistance = Lerp(swipeDistance, Travel(swipe), Time::UnscaledDelta() * kFollowRate);
    if (dragTileData) dragTileData->t = Progress(swipeDistance);
    spawner->mover->SetNudge(direction);
}

void MoveTileDrag::StopDrag(Vec2 position) {
    // Uses the finger's true travel, not the smoothed one. With the defaults, 1.6 units give 0.32
    // and succeed, while 1.4 give 0.28 and cancel.
    End(Progress(Travel(startSwipePos - GroundPosition(position))) > dragProcentTresholdToSnap);
}

void MoveTileDrag::CancelDrag() {
    End(false);
}

void MoveTileDrag::End(bool succeeded) {
    if (dragTileData) (succeeded ? dragTileData->succeeded : dragTileData->canceled) = true;
    dragTileData = nullptr;
    considered = dragging = false;
}

Vec2 MoveTileDrag::GroundPosition(Vec2 screenPoint) const {
    const Ray ray = worldCamera->ScreenPointToRay(screenPoint);
    const Vec3 onGround = ray.PointAt((transformSpace->Position().y - ray.origin.y) / ray.direction.y);
    const Vec3 local = transformSpace->InverseTransformPoint(onGround);
    return {local.x, local.z};
}

void MoveTileDrag::ChooseDirection(Vec2 swipe) {
    lookingAtX = std::abs(swipe.x) > std::abs(swipe.y);
    const Direction alongX = swipe.x > 0 ? Direction::Left : Direction::Right;
    const Direction alongY = swipe.y > 0 ? Direction::Down : Direction::Up;
    direction = static_cast<int>(lookingAtX ? alongX : alongY);
    considered = true;

    const auto record = std::make_shared<DragTileData>();
    // If the spawner refuses, the swipe still counts as considered, so its release is not taken
    // for a tap.
    if (spawner->GetQueuedTransitionsCount() <= 1 && spawner->StartDragTo(direction, record)) dragTileData = record;
}

float MoveTileDrag::Travel(Vec2 swipe) const {
    return Clamp(Value(swipe) / maxDragDistanceScreen, -1, 1);
}

float MoveTileDrag::Progress(float travel) const {
    // Makes the chosen way positive: for Right, a travel of -0.4 becomes 0.4, and pulling back
    // past the start gives 0.
    return Clamp01(direction <= static_cast<int>(Direction::Right) ? -travel : travel);
}

}  // namespace game
