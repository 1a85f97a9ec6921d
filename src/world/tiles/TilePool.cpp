/*
 * Keeps a world's tiles, items and modules in paired lists of ids and objects, where one index
 * means the same thing in both. Loading fills the lists from the child objects; creation then
 * hands the pool to WorldsManager and initiates the items, except in preview mode. Lookups go
 * through the id lists, so a change has to touch both lists of a pair.
 */
#include "world/tiles/TilePool.h"

#include "core/UtilityManager.h"
#include "foundation/helpers/Lists.h"
#include "items/Item.h"
#include "items/modules/Module.h"
#include "world/WorldsManager.h"
#include "world/data/Ids.h"
#include "world/tiles/Tile.h"

namespace game {
namespace {

// An id that is already listed gets its entry replaced in place: with ids {4, 9}, entering 9 again
// overwrites entries[1] and both lists stay at length 2.
template <class T>
void Enter(std::vector<int>& ids, std::vector<Ref<T>>& entries, int id, Ref<T> entry) {
    if (const int index = IndexOf(ids, id); index >= 0) {
        entries[index] = entry;
        return;
    }
    ids.push_back(id);
    entries.push_back(entry);
}

// Runs from the back, because erasing shifts later elements down. With ids {5, 7, 7} and a test
// for 7, it erases index 2, then 1; a forward walk would step over the second 7.
template <class T, class Test>
void EraseWhere(std::vector<int>& ids, std::vector<Ref<T>>& entries, Test test) {
    for (auto i = std::ssize(ids) - 1; i >= 0; --i) {
        if (!test(ids[i])) continue;
        ids.erase(ids.begin() + i);
        entries.erase(entries.begin() + i);
    }
}

}  // namespace

REGISTER_COMPONENT(TilePool);

void TilePool::Describe(Type<TilePool>& type) {
    type.Base<Component>().Field("World", &TilePool::World, Check::Required);
}

void TilePool::OnLoaded() {
    for (SceneObject* child : Object().Children()) {
        Tile* tile = child->Get<Tile>();
        if (!tile) child->Source().Fail("a tile's file needs a Tile, or a class derived from it, at its top");
        tile->pool = &Object();
        Add(tile->tileId, *child);
    }
}

void TilePool::OnCreate() {
    if (!UtilityManager::Instance()->previewmode) Initiate();
}

void TilePool::OnDestroy() {
    if (const auto worlds = WorldsManager::RegisteredInstance()) worlds->RemoveTilePool(World);
}

void TilePool::Initiate() {
    WorldsManager::Instance()->AddTilePool(World, this);
    for (const Ref<SceneObject> tile : TileObjects) tile->Require<Tile>().InitiateItems();
}

Ref<Tile> TilePool::GetTile(int tileId) const {
    const int index = GetTileIndex(tileId);
    if (index >= 0) return TileObjects[index]->Get<Tile>();
    Log::Error("No Tile found for id {} in world pool", tileId);
    return nullptr;
}

int TilePool::GetTileIndex(int tileId) const {
    return IndexOf(TileIds, tileId);
}

void TilePool::Add(int tileId, SceneObject& tileObject) {
    TileIds.push_back(tileId);
    TileObjects.push_back(&tileObject);
    AddItemsAndModules(tileObject);
}

void TilePool::AddItemsAndModules(SceneObject& tileObject) {
    for (const Ref<Item> item : tileObject.GetAllInChildren<Item>(Inactive::Include)) {
        Enter(ItemIds, Items, item->itemId, item);
    }
    for (const Ref<Module> module : tileObject.GetAllInChildren<Module>(Inactive::Include)) {
        Enter(ModuleIds, Modules, module->moduleId, module);
    }
}

// The tile is looked up while it is still listed, since its object is needed to destroy it. An
// absent id logs an error and changes nothing.
void TilePool::Remove(int tileId) {
    const Ref<Tile> tile = GetTile(tileId);
    if (!tile) return;
    RemoveItemsAndModulesOfTile(tileId);
    tile->Object().DestroyNow();
    EraseWhere(TileIds, TileObjects, [tileId](int id) { return id == tileId; });
}

// The tile is worked out from each item or module id, so the objects themselves are not touched.
void TilePool::RemoveItemsAndModulesOfTile(int tileId) {
    EraseWhere(ItemIds, Items, [tileId](int id) { return TileOfItem(id) == tileId; });
    EraseWhere(ModuleIds, Modules, [tileId](int id) { return TileOfModule(id) == tileId; });
}

}  // namespace game
