/*
 * Fits held pieces into the scale model and keeps model, save and puzzle in step. A successful
 * drop gathers the player's pieces, opens the puzzle with them and records them in the save. When
 * the puzzle has closed, AddScaleModelPiece shows them, makes the tree react and checks whether
 * the model is complete. An index into the save's TreehousePieces is also the index into Pieces,
 * so the two orders must match.
 */
#include "content/apartments/HallwayScaleModelItem.h"

#include "content/apartments/OvergrownTreeAnimatorItem.h"
#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "core/platform/PlatformManager.h"
#include "core/save/CurrentSave.h"
#include "engine/render/Camera.h"  // for the puzzle's header
#include "engine/render/MeshRenderer.h"
#include "foundation/helpers/Lists.h"
#include "items/inventory/Inventory.h"
#include "items/modules/ModuleInteraction.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "minigames/Minigames.h"
#include "minigames/maquette/TreehouseMaquette.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"

namespace game {

REGISTER_COMPONENT(HallwayScaleModelItem);

void HallwayScaleModelItem::Describe(Type<HallwayScaleModelItem>& type) {
    using Self = HallwayScaleModelItem;
    type.Base<Item>()
        .Field("Pieces", &Self::Pieces)
        .Field("InventoryItemIds", &Self::InventoryItemIds)
        .Field("TreeAnimatorItem", &Self::TreeAnimatorItem, Check::Required)
        .Field("MaquetteZoomItem", &Self::MaquetteZoomItem)
        .Field("MinigameId", &Self::MinigameId)
        .Method("OpenMinigameNoPieces", &Self::OpenMinigameNoPieces);
}

// A piece with no entry in the save is hidden: with three Pieces and two saved entries, the third
// stays off whatever the first two say.
void HallwayScaleModelItem::Initiate() {
    Item::Initiate();
    const auto& saved = ApartmentsSave().TreehousePieces;
    for (size_t i = 0; i < Pieces.size(); ++i) {
        if (Pieces[i]) Pieces[i]->SetEnabled(i < saved.size() && saved[i].IsAdded);
    }
}

// Gives the index shared by the save and Pieces, or -1 for an id the save doesn't list; callers
// must test for that before indexing.
int HallwayScaleModelItem::EntryOf(int itemId) {
    const auto& saved = ApartmentsSave().TreehousePieces;
    for (size_t i = 0; i < saved.size(); ++i) {
        if (saved[i].InventoryItemId == itemId) return static_cast<int>(i);
    }
    return -1;
}

void HallwayScaleModelItem::DraggedOn(bool success, Ref<InteractableItem> dragged, bool fromTile) {
    // A failed drop ends in the base class, before any piece leaves the inventory.
    if (!success || !dragged) return Item::DraggedOn(false, dragged, fromTile);

    UtilityManager::Instance()->MarkAnimationAsActive(itemId);
    if (Interaction() && !Interaction()->audioEvent.empty())
        AudioManager::Instance()->PlayOneshot(Interaction()->audioEvent);
    Inventory& inventory = *UIManager::Instance()->inventory;
    std::vector<int> pieces;
    for (const int id : InventoryItemIds) {
        if (inventory.IsInInventory(id)) pieces.push_back(id);
    }
    for (const int id : pieces) inventory.Remove(id);
    // The dragged piece is still held when it has uses left, and then it is in the list already.
    if (!Contains(pieces, dragged->refId)) pieces.push_back(dragged->refId);
    OpenMinigame(pieces);
    // Recorded at the drop rather than at the puzzle's close, so the count is already up to date
    // when AddScaleModelPiece compares it.
    RecordAdded(pieces);
}

// Unknown ids and pieces already marked are skipped, so the counter rises once per entry. Given
// two pieces of which one was added before, it goes up by 1.
void HallwayScaleModelItem::RecordAdded(const std::vector<int>& itemIds) {
    SaveDataApartments& apartments = ApartmentsSave();
    for (const int id : itemIds) {
        const int entry = EntryOf(id);
        if (entry < 0 || apartments.TreehousePieces[entry].IsAdded) continue;
        apartments.TreehousePieces[entry].IsAdded = true;
        ++apartments.ScaleModelPiecesAdded;
    }
}

// The id must be a valid index and lead to a TreehouseMaquette. With eight minigames, id 8 is out
// of range and just logs the error, leaving Current and MinigameOpened untouched. No list at all
// opens the puzzle with an empty one.
void HallwayScaleModelItem::OpenMinigame(const std::optional<std::vector<int>>& itemIds) {
    Minigames& minigames = *Minigames::Instance();
    const auto model = MinigameId >= 0 && MinigameId < std::ssize(minigames.minigames)
                           ? minigames.minigames[MinigameId].As<TreehouseMaquette>()
                           : nullptr;
    if (!model) return Log::Error("Minigame {} is not the treehouse model", MinigameId);
    minigames.Current = model;
    minigames.MinigameOpened = true;
    // Set before the puzzle opens, so it knows which item to report back to.
    model->parentItem = this;
    model->OpenWithPiece(itemIds.value_or(std::vector<int>{}));
}

void HallwayScaleModelItem::AddScaleModelPiece(const std::vector<int>& itemIds) {
    UIManager& ui = *UIManager::Instance();
    if (PlatformManager::IsPortrait() && ui.PortraitZoomMenu->IsOpen()) ui.PortraitZoomMenu->Close(/*useTween=*/true);
    for (const int id : itemIds) {
        const int entry = EntryOf(id);
        if (entry >= 0 && entry < std::ssize(Pieces) && Pieces[entry]) Pieces[entry]->SetEnabled(true);
    }
    // Grown from here rather than by a tap on the tree, which its side of the tile might refuse in the middle of a
    // turn.
    if (const auto tree = TreeAnimatorItem.As<OvergrownTreeAnimatorItem>()) {
        tree->Grow();
    } else {
        InteractionManager::Instance()->Interact(TreeAnimatorItem);
    }
    SaveDataApartments& apartments = ApartmentsSave();
    // Compares the saved total, not itemIds, so pieces from earlier drops count. With three
    // Pieces, a total of 2 changes nothing here and 3 sets the flag.
    if (apartments.ScaleModelPiecesAdded == std::ssize(Pieces)) {
        apartments.UnlockedOfficeRevovav = true;
        if (MaquetteZoomItem) MaquetteZoomItem->SetState(Condition::SUCCESS);
    }
}

}  // namespace game
