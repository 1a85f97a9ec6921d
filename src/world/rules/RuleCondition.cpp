/*
 * Answers each condition by reading the live state of the managers, tiles and interface. Small
 * helpers walk from a registered manager to the object in question, and a missing link anywhere on
 * the way yields an empty answer instead of a failure. This lets conditions be read while a scene
 * is still being put together. Nothing is stored here: remembering earlier values is left to the
 * caller.
 */
#include "world/rules/RuleCondition.h"

#include "core/UtilityManager.h"
#include "core/platform/PlatformManager.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "items/inventory/Inventory.h"
#include "items/viewer/ObjectViewer.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "items/zoom/ZoomDiscoveryManager.h"
#include "minigames/Minigames.h"
#include "ui/UIManager.h"
#include "ui/acts/ActTitleUI.h"
#include "ui/menu/GameMenu.h"
#include "ui/menu/LoadingScreen.h"
#include "ui/overlays/BathroomDoorStainFader.h"
#include "ui/overlays/TransitionFade.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/InteractionManager.h"
#include "world/input/InputGeneral.h"
#include "world/tiles/Tile.h"
#include "world/transitions/TileMover.h"

namespace game {
namespace {

/// What a field or an accessor gives for the subject; empty, false or zero when there is no subject.
template <class T, class Member>
auto Ask(Ref<T> subject, Member member) {
    using Answer = std::remove_cvref_t<std::invoke_result_t<Member, T&>>;
    // The member may be a field, a method or a lambda, since std::invoke accepts all three. The
    // answer is a copy, with reference and const removed, so both branches have the same type and
    // the empty one can be built from nothing. An empty Ref given back this way can be passed
    // straight to another Ask.
    return subject ? Answer(std::invoke(member, *subject)) : Answer();
}

template <class Member>
auto AskHub(Member member) {
    // Starts from the registered interface manager; before there is one, a Ref member comes back
    // empty and a bool member false.
    return Ask(UIManager::RegisteredInstance(), member);
}

template <class Member>
auto AskInteraction(Member member) {
    return Ask(InteractionManager::RegisteredInstance(), member);
}

// Without a tutorial manager each gate reads as closed, not open. A formula that requires one of
// these conditions cannot hold until the manager is registered.
bool TutorialAllows(bool (TutorialManager::*gate)() const) {
    return Ask(TutorialManager::RegisteredInstance(), gate);
}

Ref<TileMover> Mover() {
    return AskInteraction(&InteractionManager::mover);
}
Ref<InputGeneral> ActiveInput() {
    return AskInteraction(&InteractionManager::currentInput);
}
Ref<Inventory> TheInventory() {
    return AskHub(&UIManager::inventory);
}
Ref<Tile> CurrentTile() {
    // Two steps that may each be missing: no mover gives no handler, and no handler gives no tile.
    return Ask(Ask(Mover(), &TileMover::CurrentTileHandler), &TileHandler::tile);
}

template <class T>
bool IsActive(Ref<T> component) {
    // The component is tested first, so a missing one counts as inactive and is never followed.
    return component && component->Object().IsActiveSelf();
}

bool ArrivingTileBlocks() {
    const Ref<Tile> tile = Ask(Ask(Mover(), &TileMover::OtherTileHandler), &TileHandler::tile);
    // The mover can be followed here without a test of its own, because a tile was found through
    // it. While the mover is moving this stays false; that time is covered by
    // TILE_IS_TRANSITIONING.
    return tile && !Mover()->isMoving() && tile->IsArriving() && tile->IsBlockingInteractionWhileArriving();
}

}  // namespace

// Runs for every condition in each update, and again for the terms of each requirement being
// checked, up to the first term of a query that fails. The result is therefore the state at the
// moment of the call and may differ from the value cached earlier in the same frame. A value that
// matches no case is false.
bool ConditionExtentions::Check(RuleCondition condition) {
    using enum RuleCondition;
    // clang-format off
    switch (condition) {
        // A fixed answer like this one counts as changed only in the first update. Afterwards it
        // never causes a requirement to be checked.
        case IS_MOBILE: return true;
        case IS_MOBILE_PORTRAIT: return PlatformManager::IsPortrait();
        case IS_SWITCH: return false;
        case IS_USER_TOUCHING_SCREEN: return false;
        case IS_IN_PREVIEWMODE: return Ask(UtilityManager::RegisteredInstance(), &UtilityManager::previewModeOn);

        case TILE_IS_TRANSITIONING: return Ask(Mover(), &TileMover::isMoving);
        case TILE_IS_ROTATING: return Ask(Mover(), &TileMover::IsTurning);
        case IS_CURRENT_TILE_ROTATABLE: return Ask(CurrentTile(), &Tile::IsRotatable);
        case IS_CURRENT_TILE_DRAG_TRANSITIONABLE: return Ask(CurrentTile(), &Tile::canBeDraggedToTransition);
        case IS_ARRIVING_TILE_BLOCKING_INTERACTIONS: return ArrivingTileBlocks();
        case IS_EXTERNAL_TILE_ANIMATION_PLAYING:
            return AskInteraction(&InteractionManager::IsExtrernalTileAnimationPlaying);
        case IS_ITEM_BLOCKING_MOVEMENT:
            // A lambda, because the question is about the contents of the member and not its
            // value. Without a manager the answer is false, so nothing blocks.
            return AskInteraction([](InteractionManager& it) { return !it.itemsWhichAreBlockingMovement.empty(); });

        case USER_IS_DRAGGING_ROTATION:
            // The drag is a part of the input object and not a Ref of its own, so the input is
            // tested before reaching into it.
            return ActiveInput() && ActiveInput()->rotationDrag.touchIsBeingConsideredRotateDrag();
        case USER_IS_DRAGGING_TRANSITION:
            return ActiveInput() && ActiveInput()->moveTileDrag.touchIsBeingConsideredMovementDrag();
        case IS_DRAGGING_ITEM: return Ask(ActiveInput(), &InputGeneral::IsDraggingItem);

        case IS_INVENTORY_OPEN: return Ask(TheInventory(), &Inventory::IsOpen);
        case IS_INVENTORY_VISIBLE: return Ask(TheInventory(), &Inventory::IsVisible);
        // A missing inventory counts as an empty one.
        case DOES_INVENTORY_HAVE_ANY_ITEMS: return TheInventory() && !TheInventory()->ItemIds.empty();
        case IS_OBJECT_VIEWER_OPEN: return Ask(AskHub(&UIManager::objectViewer), &ObjectViewer::isShowing);
        case IS_OBJECT_VIEWER_CLOSING: return Ask(AskHub(&UIManager::objectViewer), &ObjectViewer::isClosing);
        case IS_PORTRAIT_ZOOM_OPEN: return Ask(AskHub(&UIManager::PortraitZoomMenu), &PortraitZoomMenu::IsOpen);
        case IS_PORTRAIT_IN_ZOOM_ANIMATION:
            return Ask(AskHub(&UIManager::PortraitZoomMenu), &PortraitZoomMenu::IsZooming);
        case IS_ZOOM_DISCOVERY_OPEN:
            return Ask(ZoomDiscoveryManager::RegisteredInstance(), &ZoomDiscoveryManager::IsOpen);
        case DOES_ZOOM_DISCOVERY_HAVE_ANY:
            return Ask(ZoomDiscoveryManager::RegisteredInstance(), &ZoomDiscoveryManager::HasAnyZooms);
        case IS_MINIGAME_ACTIVE: return Ask(Minigames::RegisteredInstance(), &Minigames::MinigameActive);
        case IS_MINIGAME_OPENED: return Ask(Minigames::RegisteredInstance(), &Minigames::MinigameOpened);

        case IS_CUTSCENE_PLAYING: return AskHub(&UIManager::cutsceneIsPlaying);
        case IS_INVISIBLE_CUTSCENE_PLAYING: return AskHub(&UIManager::invisibleCutsceneIsPlaying);
        case FADE_TRANSITION_IS_PLAYING: return Ask(AskHub(&UIManager::transitionFade), &TransitionFade::IsUsed);
        case IS_ACT_TITLESCREEN_SHOWN: return Ask(AskHub(&UIManager::actTitleUI), &ActTitleUI::IsShown);
        case IS_TILE_MONOLOGUE_SHOWN: return IsActive(AskHub(&UIManager::TileMonologue));
        case IS_PORTRAIT_TILE_MONOLOGUE_SHOWN: return IsActive(AskHub(&UIManager::tileMonologuePortrait));
        case IS_STAIN_VIGNETTE_ENABLED: return IsActive(AskHub(&UIManager::StainVignette));
        case IS_STAIN_VIGNETTE_PLAYING:
            // The comparison stands outside Ask: without a vignette the answer is zero, and zero
            // is not above zero, so the condition is false.
            return Ask(AskHub(&UIManager::StainVignette), &BathroomDoorStainFader::Current) > 0;
        case IS_MENU_OPENED: return Ask(AskHub(&UIManager::gameMenu), &GameMenu::IsOpen);
        // Read from the class itself, so it needs no registered instance.
        case IS_LOADING_SCREEN_SHOWN: return LoadingScreen::IsLoadingScreenShown;

        case TUTORIAL_ALLOWS_CLOSE_BUTTON: return TutorialAllows(&TutorialManager::CanPressCloseButton);
        case TUTORIAL_ALLOWS_ZOOM_DISCOVERY: return TutorialAllows(&TutorialManager::CanOpenZoomDiscovery);
        case TUTORIAL_ALLOWS_ROTATE: return TutorialAllows(&TutorialManager::CanRotate);
        case TUTORIAL_ALLOWS_TRANSITION: return TutorialAllows(&TutorialManager::CanMoveTransition);
        case TUTORIAL_ALLOWS_INVENTORY: return TutorialAllows(&TutorialManager::CanOpenInventory);
    }
    // clang-format on
    return false;
}

}  // namespace game
