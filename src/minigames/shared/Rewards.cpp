/*
 * Hands out what a solved puzzle earns: an item in the inventory with a look at it in the viewer,
 * a solved state in the world, or an achievement for solving without the clues. The functions keep
 * no state and reach everything through the managers.
 */
#include "minigames/shared/Rewards.h"

#include "core/UtilityManager.h"
#include "core/localization/Language.h"
#include "foundation/pools/SingleObjectByIntPool.h"
#include "items/Item.h"
#include "items/closeups/LayoutItem.h"
#include "items/inventory/Inventory.h"
#include "items/viewer/ObjectViewer.h"
#include "ui/UIManager.h"
#include "world/WorldsManager.h"

namespace game::Rewards {

void GiveItem(SceneObject& prize, int itemId, const std::string& textKey) {
    const Ref<Inventory> inventory = UIManager::Instance()->inventory;
    const Ref<ObjectViewer> viewer = UIManager::Instance()->objectViewer;
    prize.SetActive(false);
    inventory->Add(itemId, /*itemToZoomOnDragId=*/-1, /*doSave=*/true);

    const auto model = SingleObjectByIntPool::Instance()->GetObjectById<LayoutItem>(kViewerPool, itemId);
    // Without a model in the viewer's pool the item has still been added; only the viewing and the
    // peek are skipped.
    if (!model) return;
    model->layoutRefId = itemId;
    viewer->AddObject(model, textKey.empty() ? nullptr : Language::GetItemOrKey(textKey));
    viewer->OnceHidden(&*inventory, Bind(&*inventory, &Inventory::Peak));
    viewer->Show();
}

void MarkSolved(int itemId) {
    if (const auto item = WorldsManager::Instance()->GetItemById(itemId)) item->SetState(Condition::SUCCESS);
}

void CheckClues(bool hasFoundAll) {
    if (!hasFoundAll) UtilityManager::Instance()->CheatingAchievement.Unlock();
}

void CheckCluesHeld(std::initializer_list<int> itemIds) {
    const Inventory& inventory = *UIManager::Instance()->inventory;
    // An empty list counts as all found and unlocks nothing.
    CheckClues(std::ranges::all_of(itemIds, [&](int id) { return inventory.IsInInventory(id); }));
}

}  // namespace game::Rewards
