/*
 * Turns one frame of pointer state into taps, item drags, tile turns and tile moves. A press
 * stores itemClicked and may start an item drag or, failing that, a tile drag; a release compares
 * the item under it with itemClicked and taps, drops or reports a miss. Both tile drags are then
 * advanced or ended. The picking query leaves its side results in currentZoom and the ignore and
 * blocker flags, which later steps read, so the order of the steps matters.
 */
#include "world/input/InputGeneral.h"

#include "core/audio/AudioManager.h"
#include "core/platform/PlatformManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "foundation/helpers/ExtInt.h"
#include "items/Item.h"
#include "items/balloons/FloatingBalloons.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryItem.h"
#include "items/zoom/LayoutZoom.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"
#include "world/navigation/NavigationManager.h"
#include "world/rules/PossibleInteractionManager.h"
#include "world/transitions/TileMover.h"
#include "world/transitions/WorldSpawner.h"

namespace game {
namespace {

constexpr const char* kTurnSound = "event:/General/UI/TurnTileV1_Subtle";

PossibleInteractionManager& Rules() {
    return *PossibleInteractionManager::Instance();
}

/// A drag asks its requirement every frame, so that it stops as soon as something else forbids it.
template <class Drag, class Position>
void Follow(Drag& drag, Requirement& allowed, Position position, bool released) {
    if (!drag.isDragging()) return;
    // The requirement comes before the release, so letting go in a frame that forbids the drag
    // cancels it instead of completing it.
    if (!allowed.Check()) {
        drag.CancelDrag();
    } else if (released) {
        drag.StopDrag(position);
    } else {
        drag.UpdateDrag(position);
    }
}

}  // namespace

REGISTER_COMPONENT(InputGeneral);

void InputGeneral::Describe(Type<InputGeneral>& type) {
    type.Base<Component>()
        .Field("worldCamera", &InputGeneral::worldCamera, Check::Required)
        .Field("mover", &InputGeneral::mover, Check::Required)
        .Field("spawner", &InputGeneral::spawner, Check::Required)
        .Field("rotationDrag", &InputGeneral::rotationDrag)
        .Field("moveTileDrag", &InputGeneral::moveTileDrag);
}

void InputGeneral::OnStart() {
    InteractionManager::Instance()->SetCursor(CursorType::Default);
    // The drags hold no references of their own until this runs, so a variant that overrides
    // OnStart has to call this one.
    rotationDrag.mover = mover;
    moveTileDrag.worldCamera = worldCamera;
    moveTileDrag.spawner = spawner;
}

void InputGeneral::UpdateMouseInput(Vec2 position, bool inputDown, bool inputUp, bool secondaryInputDown,
                                    Ref<InteractableItem> itemBelowPointer) {
    InteractionManager& interaction = *InteractionManager::Instance();
    if (secondaryInputDown) {
        interaction.positionOfLastClick = Vec3(position, 0);
        // During an item drag the secondary button leaves the inventory alone, since hiding it
        // would pull away the drag's source.
        if (!IsDraggingItem()) {
            Inventory& inventory = *UIManager::Instance()->inventory;
            inventory.IsOpen ? inventory.Hide() : inventory.Show();
            // A release in this very frame must still end the tile drags.
            if (!inputUp) return;
        }
    }
    if (inputDown) {
        itemClicked = nullptr;
        if (Rules().CanUserInteractWithItems.Check()) {
            if (interaction.triggerRemotePortal) {
                // The way out waits on its line: a press anywhere ends the line and goes on, as one on it would.
                FloatingBalloons& balloon = *UIManager::Instance()->floatingBalloon;
                if (balloon.HoldsPortal() && balloon.IsShowing()) balloon.Hide();
                // Leaves before StartTileDrag, and with itemClicked still null, so this press
                // neither picks an item nor begins a swipe.
                return;
            }
            PressItem(position, itemBelowPointer);
        }
        // Runs even when items are locked, because each tile drag has a requirement of its own.
        StartTileDrag(position);
    }
    if (inputUp) {
        if (!interaction.PreventAllActions && !ignoreMainInputDown) ReleaseItem(position, itemBelowPointer);
        // A drop that was not allowed must not leave the item stuck to the pointer.
        if (isDraggableItem) CancelDrag();
        itemReleased = nullptr;
    }
    // Comes after ReleaseItem, which asks whether a swipe is under way. Ending the drags first
    // would clear that answer, and the end of a swipe would count as a tap on nothing.
    FollowTileDrags(position, inputUp);
}

void InputGeneral::PressItem(Vec2 position, Ref<InteractableItem> itemBelowPointer) {
    // The query also refreshes ignoreMainInputDown, isBlocker and currentZoom; a variant that
    // passes an item must have run it already in this frame.
    itemClicked = itemBelowPointer ? itemBelowPointer : GetInteractableItem(ignoreMainInputDown, isBlocker, position);

    const UIManager& ui = *UIManager::Instance();
    FloatingBalloons& balloon = *ui.floatingBalloon;
    // A showing balloon survives only a press on itself or on the item it came from.
    if (balloon.IsShowing() && balloon.sourceItem != itemClicked && !balloon.isOverBalloon(position)) balloon.Hide();

    if (!ignoreMainInputDown) {
        // Items can be dragged only while the inventory is open; otherwise the press can still
        // become a tap.
        isDraggableItem = itemClicked && ui.inventory->IsOpen && itemClicked->StartDrag(/*useCustomCursor=*/false);
        OnClicked(static_cast<bool>(itemClicked));
    }
    prevItemClicked = itemClicked;
}

void InputGeneral::StartTileDrag(Vec2 position) {
    // An item drag, the interface and a close-up window each take precedence over the tile behind
    // them.
    if (isDraggableItem || EventSystem::IsPointerOverInterface() || IsMouseOverZoomBubbleRaycast(position)) return;
    const ScreenArea area = GetScreenArea(position);
    if (area == ScreenArea::ROTATE && Rules().CanUserDragRotateTile.Check()) rotationDrag.StartDrag(position.x);
    if (area == ScreenArea::MOVE && Rules().CanUserDragTransitionTile.Check()) moveTileDrag.StartDrag(position);
}

void InputGeneral::ReleaseItem(Vec2 position, Ref<InteractableItem> itemBelowPointer) {
    if (!Rules().CanUserInteractWithItems.Check()) return;
    if (!itemClicked) {
        // A swipe also ends with no item pressed, and must not be answered as a wrong click.
        if (!IsDraggingRotationOrTile()) TriggerNonInteractive(/*showWrongClickUI=*/true, position);
        return;
    }
    // Writes to ignoreMainInputUp, so that the flag of the press stays as it was.
    itemReleased = itemBelowPointer ? itemBelowPointer : GetInteractableItem(ignoreMainInputUp, isBlocker, position);
    if (isDraggableItem) {
        DropItem(position);
    } else if (itemReleased == itemClicked) {
        // A tap needs press and release on the same item. The exchange empties itemClicked before
        // Interact runs, so whatever the interaction sets off finds no item still pressed.
        Interact(std::exchange(itemClicked, nullptr));
    }
}

void InputGeneral::DropItem(Vec2 position) {
    const Ref<InteractableItem> dragged = std::exchange(itemClicked, nullptr);
    prevItemDragged = dragged;
    // Cleared at once, or UpdateMouseInput would take the finished drop for a forbidden one and
    // call CancelDrag.
    isDraggableItem = false;

    if (itemReleased && itemReleased != dragged && itemReleased->IsDragTarget()) {
        const bool fromTile = !currentZoom;
        // CorrectTarget decides the hit: a null result sends the item back, and the thing it was
        // dropped on is told of the failure instead.
        const Ref<InteractableItem> target = itemReleased->CorrectTarget(dragged, fromTile);
        const bool hit = static_cast<bool>(target);
        dragged->StopDrag(hit, /*immediately=*/false);
        (hit ? target : itemReleased)->DraggedOn(hit, dragged, fromTile);
        return;
    }
    // A thing in reach that takes nothing says so, so that a wrong try is not met with silence.
    const Ref<Item> refusing = itemReleased ? itemReleased.As<Item>() : nullptr;
    if (refusing && itemReleased != dragged && dragged->didAchieveGoal && refusing->IsInReach()) {
        dragged->StopDrag(/*hitTarget=*/false, /*immediately=*/false);
        refusing->DraggedOn(/*success=*/false, dragged, /*fromTile=*/!currentZoom);
        return;
    }
    // Without didAchieveGoal the release counts as a click on the dragged item; with it, the drop
    // went nowhere and only the wrong-click sound answers.
    if (dragged->didAchieveGoal) {
        TriggerNonInteractive(/*showWrongClickUI=*/false, position);
    } else {
        dragged->Click();
    }
    dragged->StopDrag(/*hitTarget=*/false, /*immediately=*/false);
}

void InputGeneral::FollowTileDrags(Vec2 position, bool released) {
    Follow(rotationDrag, Rules().CanUserDragRotateTile, position.x, released);
    Follow(moveTileDrag, Rules().CanUserDragTransitionTile, position, released);
}

bool InputGeneral::IsDraggingItem() const {
    // DropItem has already cleared isDraggableItem while the item is still on its way back, so
    // prevItemDragged is asked as well.
    const auto dropped = prevItemDragged.As<InventoryItem>();
    return isDraggableItem || (dropped && dropped->isShrinking);
}

bool InputGeneral::IsDraggingRotationOrTile() const {
    return rotationDrag.touchIsBeingConsideredRotateDrag() || moveTileDrag.touchIsBeingConsideredMovementDrag();
}

void InputGeneral::CancelDrag() {
    isDraggableItem = false;
    // Also lets go of an item that was pressed but not dragged, so a later release cannot tap it.
    if (const auto item = std::exchange(itemClicked, nullptr))
        item->StopDrag(/*hitTarget=*/false, /*immediately=*/false);
}

void InputGeneral::ResetInput() {
    itemClicked = itemReleased = nullptr;
}

void InputGeneral::Interact(Ref<InteractableItem> item) {
    // For a tap the window hears OnInputDown here, at the release, and not at the press.
    if (currentZoom) currentZoom->HandleInputEvent.Raise(InputType::OnInputDown);
    InteractionManager::Instance()->Interact(item, /*fromTile=*/!currentZoom);
}

void InputGeneral::TriggerNonInteractive(bool showWrongClickUI, Vec2 position) {
    UIManager& ui = *UIManager::Instance();
    if (EventSystem::IsPointerOverInterface()) return;
    if (PlatformManager::IsPortrait() && ui.PortraitZoomMenu->IsOpen()) return;
    AudioManager::Instance()->PlayWrongClick();
    if (showWrongClickUI) ui.PopWrongClickUI(position);
}

void InputGeneral::TurnClick(int direction) {
    const InteractionManager& interaction = *InteractionManager::Instance();
    if (!Object().IsActive() || interaction.BetweenTransitionClick || interaction.preventTileAndLayoutActions ||
        mover->IsTurning()) {
        return;
    }
    AudioManager::Instance()->PlayOneshot(kTurnSound);
    // The sum is not wrapped: orientation 0 with direction -1 asks for -kQuarterTurn, one step the
    // other way.
    const int orientation = NavigationManager::Instance()->WorldOrientation() + direction;
    mover->TurnTo(orientation * kQuarterTurn, /*completeBeforeEnd=*/true, 0, Ease::InOutQuad);
}

void InputGeneral::DirectionClick(int direction) {
    if (Object().IsActive() && !InteractionManager::Instance()->preventTileAndLayoutActions) JumpTo(direction);
}

void InputGeneral::JumpTo(int direction) {
    // Taking off the world's orientation turns a screen direction into a grid direction. Direction
    // 0 under orientation 1 gives -1, which DirectionModulus then wraps.
    spawner->StartJumpTo(ExtInt::DirectionModulus(direction - NavigationManager::Instance()->WorldOrientation()));
}

}  // namespace game
