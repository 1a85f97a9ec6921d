#pragma once

#include "world/transitions/TileDragMoveTransition.h"
#include "world/transitions/TileHandler.h"
#include "world/transitions/TileRotation.h"

namespace game {

/// Moves and swaps the two tile slots, and turns the view.
///
/// A move names where the leaving tile goes: 0 to 3 sideways, 4 up, 5 down, 6 to 9 up across, 10 to 13 down across.
class TileMover : public Component {
public:
    static constexpr float offscreenDistance = 48;
    static constexpr float offscreenDistanceZ = 30;
    static constexpr float accrossMultiplier = 1.5f;
    static constexpr float jumpTime = 1.68f;
    using ScreenPositions = std::array<Vec3, 14>;

    static void Describe(Type<TileMover>& type);

    void OnCreate() override;
    void Update() override;

    bool IsTurning() const { return turning; }
    void SetIsTurning(bool value) { turning = value; }
    bool isMoving() const { return moving; }
    void SetIsMoving(bool value) { moving = value; }

    /// Whoever ends a turn by itself pauses the mover's own handling meanwhile.
    void PauzeDelegateCompleted();
    void ResumeDelegateCompleted();
    void OnTurnComplete() { TurnEnd(false); }
    void TurnEnd(bool doSilent);
    void TurnStart() {}
    void TurnDelayedStart() { turning = true; }
    /// A time of 0 snaps at the rotator's own pace.
    void TurnTo(float angle, bool completeBeforeEnd, float time, Ease ease);
    /// Does not count as turning.
    void BasicTurnTo(float angle, float time);
    /// The nearest quarter turn; 4 is possible and means 0.
    static int GetOrientaton(float angle);
    int GetOrientaton() const { return GetOrientaton(rotator->RotatedAngle()); }
    void SetOrientationInstant(int newOrientation);

    /// Leans the tiles that way, for this frame only.
    void SetNudge(int nudgeDirection);

    static ScreenPositions getScreenPositions(float distance, float distanceZ);
    static Vec3 getScreenPosition(float distance, float distanceZ, int direction);
    void setScreenPositions();
    Vec3 getPosition(int direction) const { return screenPositions.at(direction); }
    Vec3 getOppositePosition(int direction) const;

    void JumpTo(int direction);
    void JumpUp();
    void JumpDown();
    void JumpUpAcross(int direction);
    void JumpDownAcross(int direction);
    void ActivateAfterTransition() { TransitionBeforeCompleteEvent(); }
    void AfterTransition();
    void StartDragToDirection(int direction, DragTileDataPtr dragTileData, Action onCancel, Action onSucceed);

    /// The steps of a change behind a covered screen. A negative orientation keeps the present one.
    void ChangeToBefore(int direction);
    void ChangeTo(int forcedOrientation);
    void ChangeToBetween();
    void ChangeToAfter();
    void SwitchTiles();

    void TransitionCompleteEvent() { TransitionComplete.Raise(); }
    void TransitionBeforeCompleteEvent() { TransitionBeforeComplete.Raise(); }

    Event<> TransitionComplete;
    /// The change is far enough along for navigation to refresh.
    Event<> TransitionBeforeComplete;
    Ref<TileRotation> rotator;
    Ref<SceneObject> nudger;
    Ref<TileHandler> CurrentTileHandler;
    Ref<TileHandler> OtherTileHandler;
    bool tileSwitchOn = false;

private:
    /// The leaving tile departs, the slots swap, and the new tile arrives.
    void Arrive();
    void AfterDrag(bool success);

    bool turning = false;
    bool moving = false;
    TileDragMoveTransition dragTransition;
    Vec2 nudgePosition{0};
    ScreenPositions screenPositions{};
};

}  // namespace game
