/*
 * Reports authoring mistakes in items at two scopes. Validate looks at a single item with its
 * states and modules, while ValidateGame gathers components from the loaded scenes, inactive ones
 * included, and compares ids, pools and close-ups across them. Each finding goes into the
 * AssetReport with the source of the component concerned, and checking goes on after it, so one
 * run can list many mistakes. The items and modules themselves are only read.
 */
#include "items/authoring/ItemChecks.h"

#include <set>

#include "core/UtilityManager.h"
#include "engine/base/AssetChecks.h"
#include "foundation/helpers/Lists.h"
#include "foundation/pools/GenericPool.h"
#include "foundation/pools/SingleObjectByIntPool.h"
#include "items/Item.h"
#include "items/authoring/DerivedLayout.h"
#include "items/closeups/Layout.h"
#include "items/closeups/LayoutItem.h"
#include "items/modules/AllModules.h"
#include "items/zoom/ZoomDiscoveryManager.h"
#include "world/data/Ids.h"
#include "world/tiles/Tile.h"

namespace game {

namespace {

bool HasCondition(const Item& item, Condition state) {
    return Contains(item.conditions, state);
}

void ValidateState(const Item& item, Condition state, AssetReport& report) {
    Modules set;
    set.Process(state, item.allModules);
    const auto complain = [&](SourceLocation where, const char* problem) {
        report.Add(where, fmt::format("item {} in state {} {}", item.itemId, EnumName(state), problem));
    };
    // The next check reads through the interaction module, so a state without one gets this single
    // complaint and is left.
    if (!set.moduleInteraction) return complain(item.Source(), "has no interaction module");
    if (set.moduleInteraction->interactionObject.interactionType == InteractionType::ZOOM && !set.moduleZoom) {
        complain(set.moduleInteraction->Source(), "opens a close-up but has no zoom module");
    }
}

void ValidateTiming(const Item& item, AssetReport& report) {
    const auto modules = item.allModules.Listed();
    // A single shared state is enough: a module for two states passes when a tween covers just one
    // of them.
    const auto playsIn = [&](Condition states) {
        return std::ranges::any_of(modules, [states](const auto& entry) {
            const auto& [kind, module] = entry;
            const bool plays =
                kind == ModuleKind::Tween || kind == ModuleKind::Animation || kind == ModuleKind::HandleTile;
            return plays && HasAny(module->condition, states);
        });
    };
    for (const auto& [kind, module] : modules) {
        const auto timed = module.As<TriggerTimeModule>();
        if (timed && timed->triggerTime == TriggerTime::AfterPlay && !playsIn(timed->condition)) {
            report.Add(timed->Source(),
                       "this module waits for AfterPlay, but its states have no tween, animation or turn");
        }
    }
}

template <class T>
std::vector<Ref<T>> All() {
    return Scenes::FindComponents<T>(Inactive::Include);
}

// Merges all pools of that name. When there is none the set is empty, and every id that is then
// required gets reported.
std::set<int> IdsInPool(const std::string& name) {
    std::set<int> ids;
    for (const auto& pool : All<SingleObjectByIntPool>()) {
        if (pool->poolName == name) ids.insert(pool->objectIds.begin(), pool->objectIds.end());
    }
    return ids;
}

/// The ids under which the item can be taken or looked at.
std::vector<int> HeldIds(const ModuleInteraction& interaction) {
    // The first rule that applies wins: an override above 0, then the refIds of the first receiver
    // with multiple possibilities, then the item's own id. With item 1203, no override and such a
    // receiver listing 5 and 6, the result is 5 and 6; without the receiver it is 1203.
    if (interaction.inventoryOverrideId > 0) return {interaction.inventoryOverrideId};
    for (const auto& receiver : interaction.item->allModules.inventoryReceiverModules) {
        if (receiver->hasMultiplePossibilities) return receiver->refIds;
    }
    return {interaction.item->itemId};
}

void ValidateModels(AssetReport& report) {
    const std::set<int> icons = IdsInPool(kIconPool);
    const std::set<int> models = IdsInPool(kViewerPool);
    const auto require = [&](const std::set<int>& pool, int id, const Module& module, const char* what) {
        if (!pool.contains(id)) report.Add(module.Source(), fmt::format("there is no {} for {}", what, id));
    };
    for (const auto& interaction : All<ModuleInteraction>()) {
        const InteractionType type = interaction->interactionObject.interactionType;
        const bool taken = type == InteractionType::INVENTORY;
        // HeldIds reads through the item, so an interaction without one has to be passed over
        // before that call.
        if (!interaction->item || !(taken || type == InteractionType::VIEW || type == InteractionType::DETAIL))
            continue;
        // For an item that is only looked at, the alternative model stands in for the ones under
        // its held ids. An item that is taken needs both, and an icon besides.
        if (interaction->useObjectviewerAlt)
            require(models, interaction->altObjectViewerId, *interaction, "viewer model");
        for (int id : HeldIds(*interaction)) {
            if (taken) require(icons, id, *interaction, "inventory icon");
            if (taken || !interaction->useObjectviewerAlt) require(models, id, *interaction, "viewer model");
        }
    }
}

/// The most close-ups that can be on show at once.
size_t CloseUpLimit() {
    // Starts without a limit, so a kind of component that is absent from the scenes does not
    // restrict anything. The scarcest resource decides: 4 textures, 6 buttons and a pool of 5 give
    // 4.
    size_t limit = SIZE_MAX;
    for (const auto& utility : All<UtilityManager>()) limit = std::min(limit, utility->ZoomTextures.size());
    for (const auto& discovery : All<ZoomDiscoveryManager>()) limit = std::min(limit, discovery->buttons.size());
    for (const auto& pool : All<GenericPool>()) {
        if (pool->poolName == "LandscapeZoom") limit = std::min(limit, size_t(pool->poolSize));
    }
    return limit;
}

void ValidateCloseUps(AssetReport& report) {
    std::set<int> containers;
    for (const auto& layout : All<Layout>())
        containers.insert(layout->containerIds.begin(), layout->containerIds.end());
    const size_t limit = CloseUpLimit();
    for (const auto& tile : All<Tile>()) {
        const auto openers = DerivedLayout::OpenersOf(*tile);
        if (openers.size() > limit) {
            report.Add(tile->Source(),
                       fmt::format("{} close-ups, but rigs, textures and thumbnails for {}", openers.size(), limit));
        }
        for (const auto& opener : openers) {
            // A container is matched to its opener by number: its id is the moduleId of the module
            // that opens it.
            if (!containers.contains(opener->moduleId)) {
                report.Add(opener->Source(), fmt::format("the tile's layout has no container {}", opener->moduleId));
            }
        }
    }
}

void ValidateIds(AssetReport& report) {
    // All item ids are collected before any module is looked at, because a check may name an item
    // that comes later or is on another tile.
    std::set<int> items;
    for (const auto& item : All<Item>()) {
        if (!items.insert(item->itemId).second)
            report.Add(item->Source(), fmt::format("a second item with the id {}", item->itemId));
    }
    std::set<int> modules;
    for (const auto& module : All<Module>()) {
        // An id of 0 means that the module has no number, so it may occur any number of times.
        if (module->moduleId != 0 && !modules.insert(module->moduleId).second) {
            report.Add(module->Source(), fmt::format("a second module with the id {}", module->moduleId));
        }
        for (const ModuleCheck& check : module->checks) {
            // Inventory checks are left out of this lookup, and an itemToCheckId of 0 names no
            // item.
            if (check.checkItemType != CheckItemType::Inventory && check.itemToCheckId != 0 &&
                !items.contains(check.itemToCheckId)) {
                report.Add(module->Source(),
                           fmt::format("a check names item {}, which does not exist", check.itemToCheckId));
            }
        }
    }
}

}  // namespace

// Only the check of the whole game is registered here; Validate needs a caller that hands it an
// item.
ON_STARTUP {
    AssetChecks::Add(ItemChecks::ValidateGame);
}

void ItemChecks::Validate(const Item& item, AssetReport& report) {
    // An item outside any tile has no tile id to agree with, so this rule passes it over.
    const Tile* tile = item.Object().GetInParents<Tile>();
    if (tile && TileOfItem(item.itemId) != tile->tileId) {
        report.Add(item.Source(),
                   fmt::format("item {} is on tile {}, so its id must start with that", item.itemId, tile->tileId));
    }
    // An item without states ends here: neither a DEFAULT state nor sensible timing is asked of
    // it.
    if (item.conditions.empty()) return;
    RequireState(item, Condition::DEFAULT, item.Source(), report);
    for (Condition state : item.conditions) ValidateState(item, state, report);
    ValidateTiming(item, report);
}

void ItemChecks::RequireState(const Item& item, Condition state, SourceLocation where, AssetReport& report) {
    if (!HasCondition(item, state))
        report.Add(where, fmt::format("item {} has no {} state", item.itemId, EnumName(state)));
}

void ItemChecks::ValidateGame(AssetReport& report) {
    ValidateIds(report);
    ValidateModels(report);
    ValidateCloseUps(report);
}

}  // namespace game
