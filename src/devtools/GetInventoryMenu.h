#pragma once

#include "devtools/SettingsDynamicMenu.h"

namespace game {

class InventoryItem;

/// Lists everything that can be carried, and puts the one chosen into the inventory.
class GetInventoryMenu : public SettingsDynamicMenu {
public:
    static void Describe(Type<GetInventoryMenu>& type);

    void BuidMenu() override;
    void BuildItemsPerItem(const InventoryItem& invItem, int id);
    void ClickedInvItem(int actionId);
};

}  // namespace game
