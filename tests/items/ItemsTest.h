/*
 * Gives item tests a small game of two neighbouring worlds and short ways to act on it and look at
 * it. Start defines the texts and worlds and then loads "Room"; all other helpers need that to
 * have happened, as they go through shared instances and dereference what they find. The acting
 * helpers step the time themselves, so a test can check the result straight after them.
 */
#pragma once

#include "core/localization/Language.h"
#include "engine/ui/RectTransform.h"
#include "items/Item.h"
#include "items/balloons/Balloon.h"
#include "items/balloons/FloatingBalloons.h"
#include "items/closeups/Container.h"
#include "items/closeups/Layout.h"
#include "items/inventory/BarInventory.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryItem.h"
#include "items/inventory/InventorySlot.h"
#include "items/modules/AllModules.h"
#include "items/viewer/ObjectViewer.h"
#include "items/zoom/LayoutZoom.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "support/GameSceneTest.h"
#include "ui/UIManager.h"
#include "world/WorldsManager.h"

namespace game {

/// The game on tile 290, which holds the items that the test gives. Its one neighbour, "Yard", has the tile 291.
class ItemsTest : public GameSceneTest {
protected:
    // The items are pasted right after "children:", so they must be a list that starts at the left
    // margin; an empty string gives an empty tile. The definitions have to come before StartIn,
    // which loads from them.
    static void Start(const std::string& items, IVec2 screen = kLandscape) {
        // Both languages get the same words, so the expected texts do not depend on which one is
        // active.
        for (const char* language : {"en", "de"}) {
            Assets::Define(fmt::format("Localization/{}/items-test", language),
                           "Test: {a: First., b: Second., pages: [One., Two.], story: {Story: Once.}}");
        }
        DefineWorld("Room", "grid: '290'\nentrances: [290]\nNeighbouringWorlds: [Yard]",
                    {{290, "Tile: {tileId: 290}\nchildren:\n" + items}});
        DefineWorld("Yard", "grid: '291'\nentrances: [291]\nNeighbouringWorlds: [Room]",
                    {{291, "Tile: {tileId: 291}"}});
        StartIn("Room", screen);
    }

    static UIManager& Ui() { return *UIManager::Instance(); }
    // The id must belong to an item that is loaded, since the result is dereferenced unchecked.
    static Item& ItemOf(int id) { return *WorldsManager::Instance()->GetItemById(id); }
    static SceneObject& Named(const char* name) {
        return *UtilityManager::Instance()->GetCurrentTile()->Object().FindBelow(name);
    }
    // Empty when no balloon shows, even if an old text is still stored in it.
    static std::string Said() { return Ui().floatingBalloon->IsShowing() ? Ui().floatingBalloon->currentText : ""; }
    static bool Holds(int id) { return Ui().inventory->IsInInventory(id); }

    /// Taps it in the room, and waits for what follows.
    static void TapItem(int id, float seconds = 1) {
        Tap(OnScreen(ItemOf(id).Focus().Position()));
        StepSeconds(seconds);
    }

    /// Offers an id to an item as a drop does; true when it was taken.
    static bool Offer(int heldId, int targetId) {
        // Stands in for a drag from the bag, so the bag need not hold the id and is not asked.
        auto& dragged = SceneObject::Create("Dragged").Add<InteractableItem>();
        dragged.refId = heldId;
        // The taker can be another item than the one aimed at, such as a lid on a box. Without a
        // taker the target itself is told of the failed drop, which lets it say so.
        const auto taker = ItemOf(targetId).CorrectTarget(&dragged, /*fromTile=*/true);
        (taker ? *taker : ItemOf(targetId)).DraggedOn(bool(taker), &dragged, /*fromTile=*/true);
        StepSeconds(1.5f);
        return bool(taker);
    }

    static void CloseViewer() {
        ASSERT_TRUE(Ui().objectViewer->isShowing);
        Ui().CloseCurrentOverlay();
        StepSeconds(3);
    }
};

}  // namespace game
