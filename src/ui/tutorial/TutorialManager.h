#pragma once

#include "core/save/TutorialPhase.h"
#include "core/services/Achievement.h"
#include "foundation/Prelude.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace game {

class Item;

/// Leads the player through the first room, one gesture at a time, and keeps everything else shut meanwhile.
/// While the phase is NONE every gate is open.
class TutorialManager : public Component, public SceneSingleton<TutorialManager> {
public:
    using Phase = TutorialPhase;

    static constexpr int BED_TILE_ID = 251;
    /// The box inside its close-up, which takes the key.
    static constexpr int BOX_ITEM_ID = 25101;
    /// The box on the tile, which opens that close-up.
    static constexpr int BOX_ZOOM_ITEM_ID = 25128;
    static constexpr int BOX_ZOOM_ZOOM_ID = 2512802;
    static constexpr int KEY_ZOOM_ITEM_ID = 25130;
    static constexpr int KEY_ZOOM_ID = 2513006;
    static constexpr int KEY_ITEM_ID = 25132;
    static constexpr int KEY_INVENTORY_ITEM_ID = 25132;
    static constexpr int NOTE_DAD_ITEM_ID = 25126;
    static constexpr int EYEPIECE_ITEM_ID = 25127;
    static constexpr int EYEPIECE_INVENTORY_ITEM_ID = 25109;
    static constexpr int REQUIRED_ORIENTATION_FOR_KEY = 0;
    static constexpr int DIRECTION_TO_MOVE = 2;

    static void Describe(Type<TutorialManager>& type);

    void OnCreate() override;
    void Update() override;

    void StartTutorial();
    /// Ends it unfinished, for a player who is sent elsewhere: there it would keep every gate shut.
    void Abandon();
    void SavePhase(Phase saved);
    void TriggerAchievment();
    void BeginPhase(Phase begun);
    void EndPhase(Phase ended);
    void UpdatePhase(Phase current);

    bool IsTutorialRunning() const { return phase != Phase::NONE; }
    bool CanPressCloseButton() const;
    bool CanOpenZoomDiscovery() const { return !IsTutorialRunning(); }
    bool CanRotate() const;
    bool CanRotateTo(int targetDirection) const;
    bool CanMoveTransition() const;
    bool CanMoveTransitionInDirection(int direction) const;
    bool CanOpenInventory() const;
    bool CanInteractWithItem(const Item& item) const;
    bool CanCancelDraggingInventoryItem() const { return !IsTutorialRunning(); }

    Phase phase = Phase::NONE;

    /// Any hint may be left out.
    Ref<SceneObject> closeButtonPulse;
    Ref<SceneObject> inventoryButtonPulse;
    Ref<CanvasGroup> rotateGestureAnimation;
    Ref<SceneObject> dragItemGestureAnimation;
    Ref<CanvasGroup> dragTransitionAnimation;
    Ref<Animator> dragTileAnimator;
    /// Hints for other kinds of input; they stay hidden.
    Ref<SceneObject> directionButtonPulse;
    Ref<SceneObject> inventoryRMBVisuals;
    Ref<SceneObject> inventoryRTBVisualsSwitch;
    Ref<SceneObject> rotateGestureAnimationSwitch;
    float FadingTimeBetweenPhases = 0.5f;
    Achievement TutorialCompletionAchievement;

private:
    bool IsOpenIn(std::initializer_list<Phase> phases) const;
    void ShowHintOf(Phase hinted, bool shown);
    void FadeHint(Ref<CanvasGroup> hint, bool shown);

    /// The phase that was begun last.
    Phase lastPhase = Phase::NONE;
    /// The player has played it to its end.
    bool isCompleted = false;
};

}  // namespace game
