/*
 * Runs the tutorial as a sequence of phases. Each frame Update first closes the old phase and
 * opens the new one if the phase has changed, then asks NextTutorialPhase for the next from what
 * is on screen, so a change shows its hint one frame later. The gates at the end read the same
 * phase, which lets input be refused as soon as it changes. Only some phases are written to the
 * save, and OnCreate resumes from the last of these.
 */
#include "ui/tutorial/TutorialManager.h"

#include "core/UtilityManager.h"
#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "foundation/helpers/Lists.h"
#include "items/Item.h"
#include "ui/menu/LoadingScreen.h"
#include "ui/tutorial/TutorialRules.h"
#include "world/navigation/NavigationManager.h"
#include "world/tiles/Tile.h"

namespace game {

using enum TutorialPhase;

namespace {

bool IsAmong(TutorialPhase phase, std::initializer_list<TutorialPhase> phases) {
    return Contains(phases, phase);
}

/// The others follow from these and the rest of the save.
bool IsSaved(TutorialPhase phase) {
    // A phase left out here must be reachable again from the saved one before it. After a restart
    // in CLOSE_ZOOM, for instance, ZOOM_ON_BOX_BEGIN is restored, finds the box's close-up already
    // recorded and moves on by itself.
    return IsAmong(phase, {NONE, ZOOM_ON_BOX_BEGIN, ROTATE_TILE_TO_KEY, ZOOM_ON_KEY, CLOSE_KEY_OBJECT_VIEWER,
                           CLOSE_EYE_PIECE_OBJECT_VIEWER, CLOSE_ZOOM_AGAIN});
}

// Decides both when the close button pulses and when it may be pressed, so the two cannot drift
// apart during the tutorial.
bool AsksToClose(TutorialPhase phase) {
    return IsAmong(phase, {CLOSE_ZOOM, CLOSE_KEY_OBJECT_VIEWER, ACCIDENTALLY_OPENED_OBJECT_VIEWER_AGAIN,
                           CLOSE_EYE_PIECE_OBJECT_VIEWER, CLOSE_ZOOM_AGAIN});
}

void Switch(Ref<SceneObject> hint, bool on) {
    if (hint) hint->SetActive(on);
}

}  // namespace

REGISTER_COMPONENT(TutorialManager);

void TutorialManager::Describe(Type<TutorialManager>& type) {
    type.Base<Component>()
        .Field("closeButtonPulse", &TutorialManager::closeButtonPulse)
        .Field("inventoryButtonPulse", &TutorialManager::inventoryButtonPulse)
        .Field("rotateGestureAnimation", &TutorialManager::rotateGestureAnimation)
        .Field("dragItemGestureAnimation", &TutorialManager::dragItemGestureAnimation)
        .Field("dragTransitionAnimation", &TutorialManager::dragTransitionAnimation)
        .Field("dragTileAnimator", &TutorialManager::dragTileAnimator)
        .Field("directionButtonPulse", &TutorialManager::directionButtonPulse)
        .Field("inventoryRMBVisuals", &TutorialManager::inventoryRMBVisuals)
        .Field("inventoryRTBVisualsSwitch", &TutorialManager::inventoryRTBVisualsSwitch)
        .Field("rotateGestureAnimationSwitch", &TutorialManager::rotateGestureAnimationSwitch)
        .Field("FadingTimeBetweenPhases", &TutorialManager::FadingTimeBetweenPhases)
        .Field("TutorialCompletionAchievement", &TutorialManager::TutorialCompletionAchievement)
        .Method("StartTutorial", &TutorialManager::StartTutorial);
}

void TutorialManager::OnCreate() {
    ClaimInstance();
    // lastPhase is still NONE, so the first Update after the loading screen begins a restored
    // phase and shows its hint.
    phase = HouseSave().phase;
    for (const auto& hint : {closeButtonPulse, inventoryButtonPulse, directionButtonPulse, inventoryRMBVisuals,
                             inventoryRTBVisualsSwitch, rotateGestureAnimationSwitch, dragItemGestureAnimation}) {
        Switch(hint, false);
    }
    for (const auto& hint : {rotateGestureAnimation, dragTransitionAnimation}) {
        if (hint) hint->Object().SetActive(false);
    }
}

void TutorialManager::Update() {
    if (LoadingScreen::IsLoadingScreenShown) return;
    if (phase != lastPhase) {
        // The old phase must end before the new one begins, because neighbours can share a hint.
        // From CLOSE_EYE_PIECE_OBJECT_VIEWER to CLOSE_ZOOM_AGAIN the close button keeps pulsing,
        // but the other order would switch it off.
        EndPhase(std::exchange(lastPhase, phase));
        BeginPhase(phase);
    }
    UpdatePhase(phase);
}

void TutorialManager::StartTutorial() {
    // BeginPhase saves this phase on a later Update.
    phase = ZOOM_ON_BOX_BEGIN;
    HouseSave().hasTutorialStarted = true;
}

// Writes NONE to the save at once instead of waiting for BeginPhase. isCompleted is left as it is,
// so breaking off in MOVE_TILE does not unlock the achievement.
void TutorialManager::Abandon() {
    phase = NONE;
    SavePhase(NONE);
    // The bed's monologue, cut short, would otherwise start it as it closes.
    SaveManager::Instance()->currentSaveData->house.hasTutorialStarted = true;
}

void TutorialManager::SavePhase(Phase saved) {
    HouseSave().phase = saved;
}

void TutorialManager::TriggerAchievment() {
    TutorialCompletionAchievement.Unlock();
}

void TutorialManager::UpdatePhase(Phase current) {
    // A restored phase waits for its tile.
    if (current == NONE || !UtilityManager::Instance()->GetCurrentTile()) return;
    phase = NextTutorialPhase(current, TutorialView::Observe());
    // NextTutorialPhase leads to NONE only from MOVE_TILE, so this marks a tutorial played to its
    // end. Abandon changes the phase outside this method and does not set it.
    isCompleted = phase == NONE;
}

void TutorialManager::BeginPhase(Phase begun) {
    // In a phase that is not saved, the save keeps the earlier one: leaving in TAKE_KEY resumes in
    // ZOOM_ON_KEY.
    if (IsSaved(begun)) SavePhase(begun);
    if (begun == MOVE_TILE) NavigationManager::Instance()->Ready();
    ShowHintOf(begun, true);
    if (begun == MOVE_TILE && dragTileAnimator)
        dragTileAnimator->SetInteger("Orientation", NavigationManager::Instance()->WorldOrientation());
}

void TutorialManager::EndPhase(Phase ended) {
    ShowHintOf(ended, false);
    if (ended == OPEN_INVENTORY) {
        Switch(inventoryRMBVisuals, false);
        Switch(inventoryRTBVisualsSwitch, false);
    }
    // The last phase can also fall back to an earlier one, or be called off.
    if (ended == MOVE_TILE && isCompleted) {
        TriggerAchievment();
        // Waits as long as the last hint takes to fade out, 0.5 seconds by default, before
        // switching the manager's own object off.
        Delay(FadingTimeBetweenPhases, [this] { Object().SetActive(false); });
    }
}

// Serves the beginning and the end of a phase alike, so whatever is switched on here is also
// switched off. Pulses change at once, the two gesture hints fade, and a phase without a branch
// has no hint.
void TutorialManager::ShowHintOf(Phase hinted, bool shown) {
    if (AsksToClose(hinted)) Switch(closeButtonPulse, shown);
    if (hinted == OPEN_INVENTORY) Switch(inventoryButtonPulse, shown);
    if (hinted == DRAG_KEY_ON_BOX) Switch(dragItemGestureAnimation, shown);
    if (hinted == ROTATE_TILE_TO_KEY) FadeHint(rotateGestureAnimation, shown);
    if (hinted == MOVE_TILE) FadeHint(dragTransitionAnimation, shown);
}

void TutorialManager::FadeHint(Ref<CanvasGroup> hint, bool shown) {
    if (!hint) return;
    Tween::Cancel(hint->Object());
    // The object must be active for a fade-out to be seen as well, and is switched off only when
    // that fade completes. The alpha starts from the full opposite value, not from where a
    // cancelled fade stopped.
    hint->Object().SetActive(true);
    hint->alpha = shown ? 0 : 1;
    UiTweens::Alpha(*hint, shown ? 1 : 0, FadingTimeBetweenPhases).OnComplete([hint, shown] {
        hint->Object().SetActive(shown);
    });
}

bool TutorialManager::IsOpenIn(std::initializer_list<Phase> phases) const {
    return phase == NONE || IsAmong(phase, phases);
}

bool TutorialManager::CanPressCloseButton() const {
    return phase == NONE || AsksToClose(phase);
}

bool TutorialManager::CanRotate() const {
    return IsOpenIn({ROTATE_TILE_TO_KEY});
}

// While the tutorial runs, only a turn to orientation 0 passes, and only in ROTATE_TILE_TO_KEY.
bool TutorialManager::CanRotateTo(int targetDirection) const {
    return phase == NONE || (CanRotate() && targetDirection == REQUIRED_ORIENTATION_FOR_KEY);
}

bool TutorialManager::CanMoveTransition() const {
    return IsOpenIn({MOVE_TILE});
}

// In MOVE_TILE direction 2 passes and the other directions are refused.
bool TutorialManager::CanMoveTransitionInDirection(int direction) const {
    return phase == NONE || (CanMoveTransition() && direction == DIRECTION_TO_MOVE);
}

bool TutorialManager::CanOpenInventory() const {
    return IsOpenIn({OPEN_INVENTORY});
}

// Each item the tutorial uses lists the phases in which it answers; anything else waits until the
// phase is NONE. A new phase that needs an item must be added to that item's list, or the player
// cannot go on.
bool TutorialManager::CanInteractWithItem(const Item& item) const {
    switch (item.itemId) {
        case BOX_ZOOM_ITEM_ID: return IsOpenIn({ZOOM_ON_BOX_BEGIN, ZOOM_ON_BOX_WITH_KEY, TAKE_EYE_PIECE});
        case KEY_ZOOM_ITEM_ID: return IsOpenIn({ZOOM_ON_KEY, WAITING_TILL_ZOOMED_ON_KEY});
        case KEY_ITEM_ID: return IsOpenIn({TAKE_KEY});
        case BOX_ITEM_ID: return IsOpenIn({OPEN_INVENTORY, DRAG_KEY_ON_BOX, TAKE_EYE_PIECE});
        case NOTE_DAD_ITEM_ID:
        case EYEPIECE_ITEM_ID: return IsOpenIn({TAKE_EYE_PIECE});
        default: return phase == NONE;
    }
}

}  // namespace game
