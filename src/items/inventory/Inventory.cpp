/*
 * Keeps the list of held ids in step with the bar and the save. Adding reaches all three unless
 * saving is turned off, and removing ends in Release, which clears the id from the bar and the
 * save. The save lists ids oldest first and ItemIds newest first, so an index into one does not
 * fit the other.
 */
#include "items/inventory/Inventory.h"

#include "core/save/CurrentSave.h"
#include "core/save/SaveData.h"
#include "engine/services/Analytics.h"
#include "foundation/helpers/Lists.h"
#include "items/inventory/BarInventory.h"
#include "items/inventory/InventoryItem.h"
#include "world/rules/PossibleInteractionManager.h"

namespace game {

REGISTER_COMPONENT(Inventory);

namespace {

SaveInventory& Saved() {
    return CurrentSave().inventory;
}

}  // namespace

void Inventory::Describe(Type<Inventory>& type) {
    type.Base<Component>()
        .Field("BarInv", &Inventory::BarInv, Check::Required)
        .Field("Background", &Inventory::Background, Check::Required)
        .Method("Show", &Inventory::Show)
        .Method("Hide", &Inventory::Hide)
        .Method("Peak", &Inventory::Peak)
        .Method("Clear", &Inventory::Clear)
        .Method("Remove", &Inventory::Remove)
        .Method("ClickBackground", &Inventory::ClickBackground);
}

void Inventory::OnCreate() {
    // Until its slots are collected, the bar would refuse every item as one too many.
    BarInv->Initialize();
    BarInv->Object().SetActive(false);
}

void Inventory::Add(int id, int itemToZoomOnDragId, bool doSave) {
    // The id goes in first because AddItem reads it back from ItemIds at index 0.
    ItemIds.insert(ItemIds.begin(), id);
    BarInv->AddItem(0, id, itemToZoomOnDragId);
    if (!doSave) return;
    SaveInventory& saved = Saved();
    saved.ids.push_back(id);
    saved.itemsToZoom.push_back(itemToZoomOnDragId);
    if (!Contains(saved.pastIds, id)) saved.pastIds.push_back(id);
}

void Inventory::Add(Ref<InventoryItem> item, bool doSave) {
    Add(item->refId, item->itemToZoomOnDragId, doSave);
}

int Inventory::Add(int id, bool& wasInBefore, int itemToZoomOnDragId, bool doSave) {
    wasInBefore = IsInInventory(id);
    if (wasInBefore) return IndexOf(ItemIds, id);
    if (doSave) {
        Analytics::Send("inventoryItemAdded", {{"name", Object().Name()}});
        // Must be read before Add, which puts the id into pastIds. Without saving, the past is not
        // consulted and an id that is not held reports false.
        wasInBefore = Contains(Saved().pastIds, id);
    }
    Add(id, itemToZoomOnDragId, doSave);
    return id;
}

void Inventory::Remove(int itemId) {
    if (!IsInInventory(itemId)) return;
    ItemIds.erase(ItemIds.begin() + IndexOf(ItemIds, itemId));
    Release(itemId);
}

void Inventory::Clear() {
    // ItemIds is already empty while the ids are released.
    for (const int id : std::exchange(ItemIds, {})) Release(id);
}

bool Inventory::IsInInventory(int itemID) const {
    return Contains(ItemIds, itemID);
}

void Inventory::Peak() {
    BarInv->Peak();
}

void Inventory::Show() {
    if (!PossibleInteractionManager::Instance()->IsInventoryAvailable.Check()) return;
    BarInv->Show();
    Background->SetActive(true);
}

void Inventory::Hide() {
    Background->SetActive(false);
    BarInv->Hide();
}

void Inventory::ClickBackground() {
    if (IsOpen) Hide();
}

void Inventory::Release(int itemId) {
    BarInv->RemoveItem(itemId);
    SaveInventory& saved = Saved();
    const int index = IndexOf(saved.ids, itemId);
    if (index < 0) return;
    saved.ids.erase(saved.ids.begin() + index);
    // The two lists run in parallel, but itemsToZoom may be the shorter one. The id stays in
    // pastIds, so a later Add can tell that it was held before.
    if (index < std::ssize(saved.itemsToZoom)) saved.itemsToZoom.erase(saved.itemsToZoom.begin() + index);
}

}  // namespace game
