/*
 * Moves between tiles with two slots, CurrentTileHandler and OtherTileHandler, that trade roles
 * when a change goes through. Jumps and completed drags slide both slots and finish in Arrive; a
 * direct change runs ChangeToBefore, ChangeTo, ChangeToBetween and ChangeToAfter, in that order.
 * These paths keep moving set until their end and clear it before TransitionCompleteEvent, so a
 * handler can start the next move. Turns are passed to the rotator.
 */
#include "world/transitions/TileMover.h"

#include "foundation/helpers/ExtInt.h"
#include "world/navigation/NavigationManager.h"

namespace game {
namespace {

/// How briskly the tiles lean into a nudge, and how they settle back.
constexpr float kLeanRate = 7;
constexpr float kSettleRate = 5;

}  // namespace

REGISTER_COMPONENT(TileMover);

void TileMover::Describe(Type<TileMover>& type) {
    type.Base<Component>()
        .Field("rotator", &TileMover::rotator, Check::Required)
        .Field("nudger", &TileMover::nudger, Check::Required);
}

void TileMover::OnCreate() {
    setScreenPositions();
    ResumeDelegateCompleted();
    dragTransition.jumpTime = jumpTime;
}

// A nudge is read and cleared here, so it must be set again for each frame to hold the lean. At
// rate 7, a frame of 0.02 s covers 14% of the remaining distance.
void TileMover::Update() {
    const Vec3 refpos(nudgePosition.x, 0, nudgePosition.y);
    const float rate = nudgePosition == Vec2(0) ? kSettleRate : kLeanRate;
    nudgePosition = Vec2(0);
    if (nudger->LocalPosition() == refpos) return;

    // Coming to a full stop lets the renderer keep its picture of a tile at rest.
    constexpr float kCloseEnough = 0.002f;
    const Vec3 eased = Lerp(nudger->LocalPosition(), refpos, Time::Delta() * rate);
    nudger->SetLocalPosition(glm::distance(eased, refpos) < kCloseEnough ? refpos : eased);
}

void TileMover::PauzeDelegateCompleted() {
    rotator->TurnComplete.Remove(this, &TileMover::OnTurnComplete);
}

void TileMover::ResumeDelegateCompleted() {
    // Removing first leaves a single subscription however often this is called.
    PauzeDelegateCompleted();
    rotator->TurnComplete.Add(this, &TileMover::OnTurnComplete);
}

void TileMover::TurnEnd(bool) {
    // BasicTurnTo does not set turning, so its turns alone leave the world orientation as it was.
    if (!turning) return;
    NavigationManager::Instance()->SetWorldOrientation(GetOrientaton());
    turning = false;
}

void TileMover::TurnTo(float angle, bool completeBeforeEnd, float time, Ease ease) {
    // Set before the rotator is called, so that TurnEnd would not ignore an end reported from
    // inside that call.
    turning = true;
    if (time > 0) {
        rotator->TurnTo(angle, time, completeBeforeEnd, ease);
    } else {
        rotator->TurnToSnap(angle, completeBeforeEnd);
    }
}

void TileMover::BasicTurnTo(float angle, float time) {
    if (rotator) rotator->TurnTo(angle, time, /*completeBeforeEnd=*/false, Ease::InOutQuad);
}

// Adding 360 keeps the remainder from going negative for angles down to -360: -90 becomes 270 and
// yields 3.
int TileMover::GetOrientaton(float angle) {
    return RoundToInt(std::fmod(angle + 360, 360.0f) / kQuarterTurn);
}

void TileMover::SetOrientationInstant(int newOrientation) {
    NavigationManager& navigation = *NavigationManager::Instance();
    navigation.SetWorldOrientation(newOrientation);
    // Reads the orientation back, so that the rotator follows what navigation holds and not the
    // argument.
    rotator->SetRotatedAngle(navigation.WorldOrientation() * kQuarterTurn);
    rotator->SetLastTargetAngle(rotator->RotatedAngle());
}

void TileMover::SetNudge(int nudgeDirection) {
    const Coordinate step = CoordinateExtention::AddDirection({}, nudgeDirection);
    nudgePosition = Vec2(step.x, step.y);
}

// Tiles slide against the step: for step (1, 0) and distance 10, to x = -10. With distanceZ 8 and
// a multiplier of 2, the matching across position is (-5, 16, 0). Up and down are filled first
// because the loop reads them for the lift.
TileMover::ScreenPositions TileMover::getScreenPositions(float distance, float distanceZ) {
    ScreenPositions positions;
    positions[kUpwards] = {0, distanceZ, 0};
    positions[kDownwards] = {0, -distanceZ, 0};
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        const Coordinate step = CoordinateExtention::AddDirection({}, direction);
        positions[direction] = Vec3(-step.x, 0, -step.y) * distance;
        const Vec3 lift = positions[step.x + step.y > 0 ? kUpwards : kDownwards];
        const Vec3 across = positions[direction] / accrossMultiplier + lift * accrossMultiplier;
        // Both groups share one position, as the lift follows from the step and not from the kind
        // of jump.
        positions[kFirstUpAcross + direction] = positions[kFirstDownAcross + direction] = across;
    }
    return positions;
}

Vec3 TileMover::getScreenPosition(float distance, float distanceZ, int direction) {
    return getScreenPositions(distance, distanceZ).at(direction);
}

void TileMover::setScreenPositions() {
    screenPositions = getScreenPositions(offscreenDistance, offscreenDistanceZ);
}

Vec3 TileMover::getOppositePosition(int direction) const {
    return getPosition(ExtInt::Opposite(direction));
}

// Both slides end at jumpTime: with a jumpTime of 1 and a head start of 0.3, the leaving slot
// waits 0.3 s and then slides for 0.7 s.
void TileMover::JumpTo(int direction) {
    moving = true;
    const float headStart = dragTransition.timeBeforeLeaving;
    const Tween leaving = Tween::MoveLocal(CurrentTileHandler->Object(), getPosition(direction), jumpTime - headStart)
                              .Delay(headStart)
                              .Ease(Ease::OutExpo);

    SceneObject& arriving = OtherTileHandler->Object();
    arriving.SetLocalPosition(getOppositePosition(direction));
    Tween::MoveLocal(arriving, Vec3(0), jumpTime).Ease(Ease::OutExpo).OnComplete(WhileAlive([this, leaving] {
        // The next queued change may take that slot over at once.
        leaving.Cancel();
        AfterTransition();
    }));
    Tween::DelayedCall(Object(), jumpTime / 2, Bind(this, &TileMover::ActivateAfterTransition));
}

void TileMover::JumpUp() {
    JumpTo(kUpwards);
}

void TileMover::JumpDown() {
    JumpTo(kDownwards);
}

void TileMover::JumpUpAcross(int direction) {
    JumpTo(kFirstUpAcross + direction);
}

void TileMover::JumpDownAcross(int direction) {
    JumpTo(kFirstDownAcross + direction);
}

void TileMover::AfterTransition() {
    moving = false;
    Arrive();
    TransitionCompleteEvent();
}

void TileMover::StartDragToDirection(int direction, DragTileDataPtr dragTileData, Action onCancel, Action onSucceed) {
    moving = true;
    StartRoutine(dragTransition.FollowDragMovement(
        std::move(dragTileData), &CurrentTileHandler->Object(), &OtherTileHandler->Object(),
        getOppositePosition(direction), getPosition(direction), std::move(onCancel), std::move(onSucceed),
        [this](bool success) { AfterDrag(success); }, [this](bool) { TransitionBeforeCompleteEvent(); }));
}

void TileMover::AfterDrag(bool success) {
    moving = false;
    if (success) {
        Arrive();
    } else {
        // After a cancelled drag the slots keep their roles, and the one that was coming in is
        // switched off.
        OtherTileHandler->DeactivateAfterMove();
    }
    TransitionCompleteEvent();
}

// The old slot is shut down before the swap; after it, CurrentTileHandler is the slot that has
// arrived.
void TileMover::Arrive() {
    CurrentTileHandler->DeactivateAfterMove();
    SwitchTiles();
    CurrentTileHandler->ReadyAfterMove();
}

void TileMover::ChangeToBefore(int direction) {
    moving = true;
    // A negative direction marks the move as running but slides nothing.
    if (direction < 0) return;
    Tween::MoveLocal(CurrentTileHandler->Object(), getPosition(direction), jumpTime).Ease(Ease::OutExpo);
}

// The new tile takes the centre without a slide. Its ready phase waits for ChangeToAfter, and a
// negative orientation leaves the view unturned.
void TileMover::ChangeTo(int forcedOrientation) {
    OtherTileHandler->Object().SetLocalPosition(Vec3(0));
    CurrentTileHandler->DeactivateAfterMove();
    SwitchTiles();
    if (forcedOrientation >= 0) SetOrientationInstant(forcedOrientation);
}

void TileMover::ChangeToBetween() {
    CurrentTileHandler->ReadyBetweenMove();
}

void TileMover::ChangeToAfter() {
    CurrentTileHandler->ReadyAfterMove();
    moving = false;
    TransitionBeforeCompleteEvent();
    TransitionCompleteEvent();
}

void TileMover::SwitchTiles() {
    std::swap(CurrentTileHandler, OtherTileHandler);
    tileSwitchOn = !tileSwitchOn;
}

}  // namespace game
