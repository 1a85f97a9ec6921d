#include "engine/render/OcclusionVolume.h"
#include "foundation/helpers/Lists.h"
#include "items/Item.h"
#include "items/modules/ModuleInteraction.h"
#include "items/modules/ModuleMonologue.h"
#include "items/modules/ModuleSoundEffect.h"
#include "world/tiles/Tile.h"
#include "world/tiles/WallFading.h"

namespace game {
namespace {

/// Tiles are created before their pool initiates their items.
constexpr int kCreationPriority = 10;

/// The modules of a kind that belong to the tile itself and to none of its items.
template <class Kind>
std::vector<Ref<Kind>> OwnModules(const SceneObject& tile) {
    auto modules = tile.GetAllInChildren<Kind>(Inactive::Include);
    std::erase_if(modules, [](Ref<Kind> module) { return module->Object().template GetInParents<Item>(); });
    return modules;
}

/// Whether the interaction of any of the item's states passes the test.
template <class Test>
bool InAnyState(const Item& item, Test test) {
    return std::ranges::any_of(item.Object().GetAllInChildren<ModuleInteraction>(Inactive::Include), [&](auto module) {
        return module->Object().template GetInParents<Item>() == &item && test(*module);
    });
}

bool ReactsToPhases(const ModuleInteraction& module) {
    return HasAny(module.triggerType, TriggerType::NonInteractTrigger);
}

bool WaitsForDrop(const ModuleInteraction& module) {
    return module.interactionObject.interactionType == InteractionType::PLACEHOLDER;
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, Ref<T> entry) {
    if (!Contains(list, entry)) list.push_back(entry);
}

}  // namespace

REGISTER_COMPONENT(Tile);

void Tile::Test::Describe(Type<Test>& type) {
    type.Field("a", &Test::a).Field("b", &Test::b);
}

void Tile::Describe(Type<Tile>& type) {
    type.Base<PoolObjectScript>()
        .Priority(kCreationPriority)
        .Field("tileId", &Tile::tileId)
        .Field("nameId", &Tile::nameId, Check::TextKey)
        .Field("tileSaveName", &Tile::tileSaveName)
        .Field("poolAmount", &Tile::poolAmount)
        .Field("isSpawner", &Tile::isSpawner)
        .Field("IsRotatable", &Tile::IsRotatable)
        .Field("canBeDraggedToTransition", &Tile::canBeDraggedToTransition)
        .Field("dragToMoveTileHeight", &Tile::dragToMoveTileHeight)
        .Field("dragToRotateTileHeight", &Tile::dragToRotateTileHeight)
        .Field("InheritStainVignette", &Tile::InheritStainVignette)
        .Field("includeInGame", &Tile::includeInGame)
        .Field("backupVersion", &Tile::backupVersion)
        .Field("tileAction", &Tile::tileAction)
        .Field("usesFloor", &Tile::usesFloor)
        .Field("floorPositionY", &Tile::floorPositionY)
        .Field("usesShadow", &Tile::usesShadow)
        .Field("allItems", &Tile::allItems)
        .Field("triggeredItems", &Tile::triggeredItems)
        .Field("placeholders", &Tile::placeholders)
        .Field("hasWalls", &Tile::hasWalls)
        .Field("linkedItems", &Tile::linkedItems)
        .Field("linkedItemIds", &Tile::linkedItemIds)
        .Field("hasLinkedItems", &Tile::hasLinkedItems)
        .Field("monologues", &Tile::monologues)
        .Field("audio", &Tile::audio)
        .Field("uiTriggeredItemData", &Tile::uiTriggeredItemData)
        .Field("overrideNavButtons", &Tile::overrideNavButtons)
        .Shorthand("tileId");
}

void Tile::OnLoaded() {
    for (const Ref<Item> item : Object().GetAllInChildren<Item>(Inactive::Include)) {
        AddOnce(allItems, item);
        if (item->triggerOnTilePhaseChange || InAnyState(*item, ReactsToPhases)) AddOnce(triggeredItems, item);
        if (InAnyState(*item, WaitsForDrop)) AddOnce(placeholders, item);
    }
    if (monologues.empty()) monologues = OwnModules<ModuleMonologue>(Object());
    if (audio.empty()) audio = OwnModules<ModuleSoundEffect>(Object());
    if (const auto actions = OwnModules<ModuleInteraction>(Object()); !tileAction && !actions.empty()) {
        tileAction = actions.front();
    }

    if (WallFading::Prepare(Object())) hasWalls = true;
    // The loader has already listed whom to tell that loading is over, so a volume added now is told here. That has
    // it built ahead, rather than on the frame that first shows the tile.
    if (!Object().Get<OcclusionVolume>()) Object().Add<OcclusionVolume>().OnLoaded();
}

}  // namespace game
