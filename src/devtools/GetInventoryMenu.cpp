/*
 * Builds a developer's menu with one row for each icon in the inventory's icon pool. Each row
 * carries its item's id, which comes back in `ClickedInvItem` when the row is clicked.
 */
#include "devtools/GetInventoryMenu.h"

#include "devtools/SettingsMenu.h"
#include "foundation/pools/SingleObjectByIntPool.h"
#include "items/closeups/LayoutItem.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryItem.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(GetInventoryMenu);

void GetInventoryMenu::Describe(Type<GetInventoryMenu>& type) {
    type.Base<SettingsDynamicMenu>();
}

void GetInventoryMenu::BuidMenu() {
    const ObjectPoolCollection& icons = SingleObjectByIntPool::Instance()->pool.at(kIconPool);
    for (size_t i = 0; i < icons.poolObjects.size(); ++i) {
        // The two lists run in parallel: the id at a position belongs to the object at the same
        // position.
        BuildItemsPerItem(icons.poolObjects[i]->Object().Require<InventoryItem>(), icons.poolObjectIds.at(i));
    }
}

void GetInventoryMenu::BuildItemsPerItem(const InventoryItem& invItem, int id) {
    AddRow(invItem.Object().Name(), Bind(this, &GetInventoryMenu::ClickedInvItem), id);
}

void GetInventoryMenu::ClickedInvItem(int actionId) {
    const UIManager& ui = *UIManager::Instance();
    // An item already carried is not added a second time, but the menu still closes and the
    // inventory still shows itself.
    if (!ui.inventory->IsInInventory(actionId)) ui.inventory->Add(actionId, /*itemToZoomOnDragId=*/-1, /*doSave=*/true);
    ui.settingsMenu->Off();
    ui.inventory->Peak();
}

}  // namespace game
