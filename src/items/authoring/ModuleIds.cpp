/*
 * Numbers an item's modules within the hundred ids that belong to it. Ids already given are set
 * aside first, then the saved kinds claim their fixed places, and the rest take spare ones last,
 * so that they cannot use up a spare that a saved module needs.
 */
#include "items/authoring/ModuleIds.h"

#include <set>

#include "items/Item.h"

namespace game {

namespace {

constexpr int kIdsPerItem = 100;
constexpr int kIdsPerState = 2;
constexpr int kFirstSpare = 90;
constexpr int kSpareCount = 20;

/// The kinds whose ids reach the save, in the order of their tens from 10 on. Never reorder them.
constexpr ModuleKind kSavedKinds[] = {
    ModuleKind::Interaction, ModuleKind::Zoom,   ModuleKind::Tween,          ModuleKind::Animation,
    ModuleKind::Monologue,   ModuleKind::Toggle, ModuleKind::ActiveCollider, ModuleKind::InventoryReceiver};

}  // namespace

void AssignModuleIds(Item& item) {
    const auto modules = item.allModules.Listed();
    std::set<int> taken;
    for (const auto& [kind, module] : modules) taken.insert(module->moduleId);
    const auto claim = [&](Module& module, int first, int count) {
        for (int i = 0; i < count && module.moduleId == 0; ++i) {
            // Item 1203 with first 32 tries 120332, then 120333. The remainder wraps the spares:
            // from 90 on, the eleventh try gives 120300.
            const int id = item.itemId * kIdsPerItem + (first + i) % kIdsPerItem;
            if (taken.insert(id).second) module.moduleId = id;
        }
    };

    for (int tens = 1; ModuleKind saved : kSavedKinds) {
        for (const auto& [kind, module] : modules) {
            if (kind != saved) continue;
            const auto state =
                std::ranges::find_if(kAllConditions, [&module = *module](Condition c) { return module.BelongsTo(c); });
            // A module that belongs to no state has no fixed place and goes straight to the
            // spares.
            if (state != std::end(kAllConditions))
                claim(*module, tens * 10 + int(state - kAllConditions) * kIdsPerState, kIdsPerState);
            claim(*module, kFirstSpare, kSpareCount);
        }
        ++tens;
    }
    for (const auto& [kind, module] : modules) {
        claim(*module, kFirstSpare, kSpareCount);
        if (module->moduleId == 0) module->Source().Fail("this item has too many modules to number");
    }
}

}  // namespace game
