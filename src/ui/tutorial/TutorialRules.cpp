/*
 * Splits the tutorial's progress into a snapshot and a rule. Observe gathers what the rule needs
 * from the interface, the save and the world, and NextTutorialPhase works from that snapshot and
 * the current phase alone, touching no other state. It takes at most one step a call, so a
 * restored phase catches up over several frames. Steps can also lead back when the player closes a
 * close-up or opens the viewer too early.
 */
#include "ui/tutorial/TutorialRules.h"

#include "core/UtilityManager.h"
#include "core/platform/PlatformManager.h"
#include "core/save/CurrentSave.h"
#include "items/Item.h"
#include "items/inventory/BarInventory.h"
#include "items/inventory/Inventory.h"
#include "items/viewer/ObjectViewer.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/InteractionManager.h"
#include "world/input/InputGeneral.h"
#include "world/navigation/NavigationManager.h"
#include "world/tiles/Tile.h"

namespace game {

namespace {

// Looks at the save's records, not at the screen, so it does not tell whether the close-up is open
// now.
bool HasCloseUpRecord(int zoomId) {
    return std::ranges::any_of(CurrentSave().containers,
                               [zoomId](const auto& record) { return record->zoomId == zoomId; });
}

}  // namespace

TutorialView TutorialView::Observe() {
    const auto hub = UIManager::Instance();
    const auto navigation = NavigationManager::Instance();
    // Needs a current tile, which TutorialManager::UpdatePhase checks before it calls. The item
    // itself may be missing, and then counts as not clicked.
    const auto keyPlace = UtilityManager::Instance()->GetCurrentTile()->GetItemById(TutorialManager::KEY_ZOOM_ITEM_ID);
    return {
        .portrait = PlatformManager::IsPortrait(),
        .menuOpen = hub->PortraitZoomMenu->IsOpen(),
        .menuZooming = hub->PortraitZoomMenu->IsZooming(),
        .viewerShowing = hub->objectViewer->isShowing,
        // The glimpse that follows a pick-up would flash the next hint and take it away again.
        .inventoryOpen = hub->inventory->IsOpen && !hub->inventory->BarInv->IsPeaking,
        .dragging = InteractionManager::Instance()->currentInput->IsDraggingItem(),
        .boxCloseUpBuilt = HasCloseUpRecord(TutorialManager::BOX_ZOOM_ZOOM_ID),
        .keyCloseUpBuilt = HasCloseUpRecord(TutorialManager::KEY_ZOOM_ID),
        .facesKey = navigation->WorldOrientation() == TutorialManager::REQUIRED_ORIENTATION_FOR_KEY,
        .keyPlaceClicked = keyPlace && keyPlace->HasEverBeenClicked(),
        .holdsKey = hub->inventory->IsInInventory(TutorialManager::KEY_INVENTORY_ITEM_ID),
        .holdsEyepiece = hub->inventory->IsInInventory(TutorialManager::EYEPIECE_INVENTORY_ITEM_ID),
        .onBedTile = navigation->GetTileData()->coordinateObject->tileId == TutorialManager::BED_TILE_ID,
    };
}

TutorialPhase NextTutorialPhase(TutorialPhase phase, const TutorialView& view) {
    using enum TutorialPhase;
    // In portrait a close-up can be left, and must then be opened again; in landscape its window stays.
    const bool leftCloseUp = view.portrait && !view.menuOpen;

    switch (phase) {
        case NONE: return phase;
        case ZOOM_ON_BOX_BEGIN: return view.boxCloseUpBuilt ? CLOSE_ZOOM : phase;
        case CLOSE_ZOOM: return view.menuOpen ? phase : ROTATE_TILE_TO_KEY;
        case ROTATE_TILE_TO_KEY: return view.facesKey ? ZOOM_ON_KEY : phase;
        case ZOOM_ON_KEY:
            // Portrait can see the menu open, while landscape goes by the click on the key's
            // place.
            return (view.portrait ? view.menuOpen : view.keyPlaceClicked) ? WAITING_TILL_ZOOMED_ON_KEY : phase;
        // Waits for the zoom to finish too, so TAKE_KEY does not begin while the menu is still
        // moving.
        case WAITING_TILL_ZOOMED_ON_KEY: return view.keyCloseUpBuilt && !view.menuZooming ? TAKE_KEY : phase;
        case TAKE_KEY:
            // Holding the key is tested first: a player who takes it and leaves the close-up at
            // once must not be sent back to look for it.
            if (view.holdsKey) return CLOSE_KEY_OBJECT_VIEWER;
            return leftCloseUp ? ZOOM_ON_KEY : phase;
        case CLOSE_KEY_OBJECT_VIEWER: return view.menuOpen || view.viewerShowing ? phase : ZOOM_ON_BOX_WITH_KEY;
        case ZOOM_ON_BOX_WITH_KEY:
            if (view.viewerShowing) return CLOSE_KEY_OBJECT_VIEWER;
            // In portrait the menu must be open and at rest, while landscape passes straight on.
            // The view does not say which close-up is open, but in this phase CanInteractWithItem
            // admits only the box.
            return leftCloseUp || (view.portrait && view.menuZooming) ? phase : OPEN_INVENTORY;
        case OPEN_INVENTORY:
            if (leftCloseUp) return ZOOM_ON_BOX_WITH_KEY;
            if (view.viewerShowing) return CLOSE_KEY_OBJECT_VIEWER;
            if (view.inventoryOpen) return DRAG_KEY_ON_BOX;
            // No key means the box already has it. This also brings back a player who left the
            // close-up during TAKE_EYE_PIECE, by way of ZOOM_ON_BOX_WITH_KEY.
            return view.holdsKey ? phase : TAKE_EYE_PIECE;
        case DRAG_KEY_ON_BOX:
            // Tested before the rest because giving up the key completes this step, whatever the
            // inventory or the close-up is doing.
            if (!view.holdsKey) return TAKE_EYE_PIECE;
            if (leftCloseUp) return ZOOM_ON_BOX_WITH_KEY;
            if (view.viewerShowing) return ACCIDENTALLY_OPENED_OBJECT_VIEWER_AGAIN;
            // The inventory may close while the key is being dragged, and that must not end the
            // phase.
            return view.inventoryOpen || view.dragging ? phase : OPEN_INVENTORY;
        case ACCIDENTALLY_OPENED_OBJECT_VIEWER_AGAIN: return view.viewerShowing ? phase : OPEN_INVENTORY;
        case TAKE_EYE_PIECE:
            if (view.viewerShowing) return CLOSE_EYE_PIECE_OBJECT_VIEWER;
            return leftCloseUp ? ZOOM_ON_BOX_WITH_KEY : phase;
        case CLOSE_EYE_PIECE_OBJECT_VIEWER:
            if (view.viewerShowing) return phase;
            // The viewer can close without the eyepiece having been taken, and the player is then
            // asked for it again.
            return view.holdsEyepiece ? CLOSE_ZOOM_AGAIN : TAKE_EYE_PIECE;
        case CLOSE_ZOOM_AGAIN:
            if (view.viewerShowing) return CLOSE_EYE_PIECE_OBJECT_VIEWER;
            return view.menuOpen ? phase : MOVE_TILE;
        case MOVE_TILE:
            // Opening the viewer leads back here too; with the eyepiece held, closing it returns
            // by way of CLOSE_ZOOM_AGAIN.
            if (view.viewerShowing) return CLOSE_EYE_PIECE_OBJECT_VIEWER;
            return view.onBedTile ? phase : NONE;
    }
    // Every case above returns, so only a value the switch does not list gets here, and it stays
    // unchanged.
    return phase;
}

}  // namespace game
