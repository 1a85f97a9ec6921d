/*
 * Evaluates the checks that decide whether a module may fire, and holds the lookups and save
 * helpers its subclasses share. CheckItemsValid runs through the list and stores two counters;
 * CheckItemValid answers a single check, from a loaded item if there is one, then from the tile
 * for a custom check, and last from the save. OnLoaded has to come first, because checks without
 * an id rely on the item and tile it finds. The counters keep their values until the next
 * evaluation, and IsAllValid reads them without checking again.
 */
#include "items/modules/Module.h"

#include "core/UtilityManager.h"
#include "core/save/SaveManager.h"
#include "engine/render/Drawable.h"
#include "items/Item.h"
#include "items/inventory/Inventory.h"
#include "ui/UIManager.h"
#include "world/WorldsManager.h"
#include "world/tiles/Tile.h"

namespace game {

namespace {

bool HoldsFor(const ModuleCheck& check, Item& item) {
    switch (check.checkItemType) {
        case CheckItemType::Condition: return item.State() == check.itemToCheckCondition;
        case CheckItemType::ClickCount: return check.IsInRange(item.clickCount);
        case CheckItemType::PlayType: return item.AnimationIsOn() == check.boolToCheck;
        case CheckItemType::Active: return item.Object().IsActiveSelf() == check.boolToCheck;
        case CheckItemType::ToggleOn: return item.ToogleIsOn() == check.boolToCheck;
        case CheckItemType::Custom: return item.CustomCheck(check.minCount, check.maxCount) == check.boolToCheck;
        case CheckItemType::Hidden: return item.HiddenMesh() == check.boolToCheck;
        // The remaining kinds do not come this far: CheckItemValid answers them itself.
        default: return true;
    }
}

/// For an item whose world is not loaded. What its record does not tell counts as not holding.
bool HoldsInSave(const ModuleCheck& check) {
    const auto saved = SaveManager::Instance()->GetItemById(check.itemToCheckId, /*createIfNotExists=*/false);
    // An item without a record is judged by a default-constructed one, so a check can still hold
    // for it.
    const SaveDataItem record = saved ? *saved : SaveDataItem{};
    switch (check.checkItemType) {
        case CheckItemType::Condition: return record.state == check.itemToCheckCondition;
        case CheckItemType::ClickCount: return check.IsInRange(record.clickCount);
        case CheckItemType::Active: return record.isActive == check.boolToCheck;
        case CheckItemType::Hidden: return record.hiddenMesh == check.boolToCheck;
        // PlayType, ToggleOn and Custom end here and fail even when boolToCheck is false.
        default: return false;
    }
}

/// A tile learns its count only when it is built, so the save knows better about any other.
int VisitCount(int tileId) {
    if (const auto record = SaveManager::Instance()->GetTileById(tileId, /*createIfNotExists=*/false))
        return record->visitCount;
    const auto tile = WorldsManager::Instance()->GetTileById(tileId);
    // With neither record nor loaded tile the count is 0, which a range starting at 0 accepts.
    return tile ? tile->GetVisitCount() : 0;
}

}  // namespace

void Module::Describe(Type<Module>& type) {
    // ForcePlay has two overloads, so a lambda picks the one without arguments. The call stays
    // virtual and reaches the subclass.
    type.Base<Component>()
        .Field("condition", &Module::condition)
        .Field("moduleId", &Module::moduleId)
        .Field("OR", &Module::OR)
        .Field("checks", &Module::checks)
        .Field("item", &Module::item)
        .Field("tile", &Module::tile)
        .Method("Trigger", &Module::Trigger)
        .Method("ResetModule", &Module::ResetModule)
        .Method("ForcePlay", [](Module& module) { module.ForcePlay(); })
        .Method("ForcePlayback", &Module::ForcePlayback);
}

void Module::OnLoaded() {
    // A reference that is already set is kept. If the parent found is not an Item, the cast leaves
    // item null.
    if (!item) item = dynamic_cast<Item*>(Object().GetInParents<InteractableItem>());
    if (!tile) tile = Object().GetInParents<Tile>();
    FindItemsToCheck();
}

void Module::FindItemsToCheck() {
    std::vector<Ref<Item>> items;
    for (ModuleCheck& check : checks) {
        if (check.itemToCheckId == 0 || check.itemToCheck) continue;
        // The scene is searched once a check needs it, and the list then serves the checks that
        // follow.
        if (items.empty()) {
            const SceneObject* root = &Object();
            while (root->Parent()) root = root->Parent();
            items = root->GetAllInChildren<Item>(Inactive::Include);
        }
        const auto match =
            std::ranges::find(items, check.itemToCheckId, [](const Ref<Item>& found) { return found->itemId; });
        if (match != items.end()) check.itemToCheck = *match;
    }
}

// Id 0 gives the module's own item, which may be null. Outside preview mode an item that is not
// loaded gives null, which sends CheckItemValid on to the save.
Ref<Item> Module::GetItemToCheck(int index) const {
    const ModuleCheck& check = checks.at(index);
    if (check.itemToCheckId == 0) return item;
    if (const Ref<Item> loaded = WorldsManager::Instance()->GetItemById(check.itemToCheckId)) return loaded;
    const auto utility = UtilityManager::Instance();
    return utility && utility->previewmode ? check.itemToCheck : nullptr;
}

// With three checks of which one holds, validCount is 1 and itemsToCheckCount 3: enough with OR,
// too few without. An empty list passes either way, since 0 equals 0.
bool Module::CheckItemsValid() {
    itemsToCheckCount = static_cast<int>(checks.size());
    validCount = 0;
    // There is no early exit, because IsAllValid needs the full count afterwards.
    for (int i = 0; i < itemsToCheckCount; ++i) validCount += CheckItemValid(i) ? 1 : 0;
    return IsAllValid() || (OR && validCount > 0);
}

bool Module::CheckItemValid(int index) {
    const ModuleCheck& check = checks.at(index);
    switch (check.checkItemType) {
        case CheckItemType::None: return true;
        case CheckItemType::VisitCount:
            // Tile id 0 falls back on the module's own tile, which must be set by then.
            return check.IsInRange(VisitCount(check.tileToCheckId ? check.tileToCheckId : tile->tileId));
        case CheckItemType::Inventory:
            return UIManager::Instance()->inventory->IsInInventory(check.itemToCheckId) == check.boolToCheck;
        case CheckItemType::RendererEnabled:
            // A missing renderer fails the check, even one that asks for a disabled renderer.
            return check.rendererToCheck && check.rendererToCheck->IsEnabled() == check.boolToCheck;
        case CheckItemType::ClickedInZoom: return item && !item->InteractedFromTile();
        case CheckItemType::ClickedInTile: return item && item->InteractedFromTile();
        default: break;
    }
    if (const auto subject = GetItemToCheck(index)) return HoldsFor(check, *subject);
    if (check.checkItemType == CheckItemType::Custom && check.itemToCheckId == 0) {
        // A module without an item puts its custom check to the tile; with no tile either, the
        // check holds.
        return !tile || tile->CustomCheck(check.minCount, check.maxCount) == check.boolToCheck;
    }
    return HoldsInSave(check);
}

std::shared_ptr<SaveDataItem> Module::ItemRecord() const {
    return item ? item->SetSaveData() : nullptr;
}

bool Module::OwnsSavedEntry(const std::vector<int>& ids, size_t valueCount, int index) const {
    // Ids and values are parallel lists, so the shorter one sets the limit: with 3 ids and 2
    // values, index 2 is refused. The sign is tested before the cast, which would turn -1 into a
    // huge number.
    const bool owned = index >= 0 && size_t(index) < std::min(ids.size(), valueCount) && ids[index] == moduleId;
    if (!owned) WarnOfBadSave();
    return owned;
}

void Module::WarnOfBadSave() const {
    Log::Warning("Failed to load save of module {}", moduleId);
}

void TriggerTimeModule::Describe(Type<TriggerTimeModule>& type) {
    type.Base<Module>()
        .Field("triggerTime", &TriggerTimeModule::triggerTime)
        .Field("hasReverseAction", &TriggerTimeModule::hasReverseAction)
        .Field("reverseTriggerTime", &TriggerTimeModule::reverseTriggerTime);
}

}  // namespace game
