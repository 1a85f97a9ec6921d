/*
 * Gives the player the heated meal and opens it in the object viewer straight away. The inventory
 * comes first, because the viewer's text is read from the slot that the meal has just filled.
 */
#include "content/apartments/MicrowaveItem.h"

#include "content/apartments/ViewerPeek.h"
#include "core/localization/Language.h"
#include "foundation/pools/SingleObjectByIntPool.h"
#include "items/closeups/LayoutItem.h"
#include "items/inventory/BarInventory.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryItem.h"
#include "items/inventory/InventorySlot.h"
#include "items/viewer/ObjectViewer.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(MicrowaveItem);

void MicrowaveItem::Describe(Type<MicrowaveItem>& type) {
    type.Base<Item>()
        .Field("HeatedMealRefId", &MicrowaveItem::HeatedMealRefId)
        .Method("GiveWoodenModel", &MicrowaveItem::GiveWoodenModel);
}

void MicrowaveItem::GiveWoodenModel() {
    UIManager& ui = *UIManager::Instance();
    ui.inventory->Add(HeatedMealRefId, /*itemToZoomOnDragId=*/-1, /*doSave=*/true);
    const auto model = SingleObjectByIntPool::Instance()->GetObjectById<LayoutItem>(kViewerPool, HeatedMealRefId);
    // The meal is already in the inventory by now, so without a viewer model only the close-up is
    // left out.
    if (!model) return;
    // The meal says in the viewer what it says in the bar.
    const auto slot = ui.inventory->BarInv->GetInventorySlotByItemId(HeatedMealRefId);
    // Both the slot and its item may be none; then, or when the item has no monologue, the viewer
    // gets a null text.
    const auto held = slot ? slot->CurrentItem : nullptr;
    ui.objectViewer->AddObject(
        model, held && !held->MonologueId.empty() ? Language::GetItemOrKey(held->MonologueId) : nullptr);
    PeekInventoryWhenViewerHides(*this);
    ui.objectViewer->Show();
}

}  // namespace game
