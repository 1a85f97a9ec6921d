/*
 * Keeps the loaded world scenes in step with the player's world and answers lookups by id from
 * their pools. `SyncWorldScenes` unloads what is out of reach, loads what is ready and leaves the
 * other neighbours in `_awaited`, which `Update` works off and `FinishAwaited` can cut short. A
 * world counts as loaded while its tile pool is in `_tilePools`, so the add and remove calls for
 * pools steer both the loading and the lookups.
 */
#include "world/WorldsManager.h"

#include "core/DataManager.h"
#include "engine/base/Workers.h"
#include "engine/scene/ScenePreparation.h"
#include "foundation/helpers/Lists.h"
#include "items/Item.h"
#include "items/closeups/Layout.h"
#include "items/closeups/LayoutPool.h"
#include "items/modules/Module.h"
#include "world/SceneForecast.h"
#include "world/data/WorldFiles.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TilePool.h"

namespace game {
namespace {

/// The entry beside `id` in the first pool that lists it.
template <class Pool, class T>
Ref<T> FindById(const std::map<std::string, Ref<Pool>>& pools, std::vector<int> Pool::*ids,
                std::vector<Ref<T>> Pool::*entries, int id) {
    for (const auto& [world, pool] : pools) {
        // The two lists run in parallel: an id at position 3 belongs to the entry at position 3.
        // The pools must fill them in the same order.
        const int index = IndexOf((*pool).*ids, id);
        if (index >= 0) return ((*pool).*entries).at(index);
    }
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(WorldsManager);

void WorldsManager::Describe(Type<WorldsManager>& type) {
    type.Base<Component>();
}

void WorldsManager::OnCreate() {
    // A second manager gives way to the one that holds the instance, and takes its whole object
    // with it.
    if (!ClaimInstance()) Object().Destroy();
}

void WorldsManager::SyncWorldScenes(const std::string& worldName, bool /*unloadUnusedAssets*/) {
    // Asking again for the same world costs nothing, so callers need not check.
    if (worldName == _currentlySyncedWorld) return;
    std::vector<std::string> wanted = DataManager::Instance()->GetNeighbouringWorlds(worldName);
    wanted.insert(wanted.begin(), worldName);
    SceneForecast::Around(worldName, *DataManager::Instance()->worldData);

    int unloads = 0;
    for (const auto& [world, pool] : _tilePools) {
        if (Contains(wanted, world)) continue;
        Scenes::Unload(WorldFiles::ScenePath(world));
        ++unloads;
    }
    // Releasing what no open scene holds is cheap here, so it follows every unload, asked for or not: the models of
    // worlds out of reach, and of those that were prepared for them, go as soon as the worlds have closed.
    if (unloads > 0) {
        _worldsToUnloadCount = unloads;
        // An earlier sync may still be waiting for its unloads; removing first keeps the handler
        // from being called twice for each scene.
        Scenes::SceneUnloaded().Remove(this, &WorldsManager::OnScenesUnloaded);
        Scenes::SceneUnloaded().Add(this, &WorldsManager::OnScenesUnloaded);
    }

    // Rebuilt from scratch, so a neighbour of the last world that was still waiting is dropped
    // unless it is near the new one too.
    _awaited.clear();
    for (const std::string& world : wanted) {
        // The player's own world is asked for even when it is not prepared, since it cannot be put
        // off. It also stands first in `wanted`, so its load starts before the neighbours'.
        if (world == worldName || ScenePreparation::IsReady(WorldFiles::ScenePath(world))) {
            Load(world);
        } else {
            _awaited.push_back(world);
        }
    }
    _currentlySyncedWorld = worldName;
}

void WorldsManager::Update() {
    // One a frame, since building a world takes the game's thread a while.
    const auto ready = std::ranges::find_if(
        _awaited, [](const std::string& world) { return ScenePreparation::IsReady(WorldFiles::ScenePath(world)); });
    if (ready == _awaited.end()) return;
    Load(*ready);
    _awaited.erase(ready);
}

void WorldsManager::Load(const std::string& worldName) {
    // A world never asked for gets an empty entry here, which counts as no load under way. A
    // finished load does not block a new one, so a world that was unloaded can come back.
    std::shared_ptr<SceneOperation>& load = _loads[worldName];
    if (_tilePools.contains(worldName) || (load && !load->isDone)) return;
    load = Scenes::Load(WorldFiles::ScenePath(worldName), LoadMode::Beside);
}

void WorldsManager::FinishAwaited() {
    // The list is emptied before the loading starts, so `Update` has nothing left to load a second
    // time.
    for (const std::string& world : std::exchange(_awaited, {})) FinishLoading(world);
}

void WorldsManager::FinishLoading(const std::string& worldName) {
    const std::string scene = WorldFiles::ScenePath(worldName);
    // A world that is already there, or a name without a scene, is passed over.
    if (!_tilePools.contains(worldName) && Scenes::Exists(scene)) Scenes::LoadNow(scene);
}

void WorldsManager::OnScenesUnloaded(const std::string&) {
    // The resources are released once, after the last expected unload: with two worlds to close,
    // the first call returns here and the second goes on. Earlier, a scene still open could hold
    // what should go.
    if (++_unloadedWorldCount < _worldsToUnloadCount) return;
    Scenes::SceneUnloaded().Remove(this, &WorldsManager::OnScenesUnloaded);
    _unloadedWorldCount = 0;
    Scenes::ReleaseUnusedResources();
    Workers::ReturnFreeMemory();
}

void WorldsManager::AddTilePool(const std::string& worldName, Ref<TilePool> tilePool) {
    // `emplace` keeps the first pool when the name is taken, so after the error the lookups still
    // use that one.
    if (!_tilePools.emplace(worldName, tilePool).second) Log::Error("WorldsManager - {} is loaded twice.", worldName);
}

void WorldsManager::RemoveTilePool(const std::string& worldName) {
    // From here on the world counts as not loaded, and `Load` may ask for it again.
    _tilePools.erase(worldName);
}

void WorldsManager::AddLayoutPool(const std::string& worldName, Ref<LayoutPool> layoutPool) {
    _layoutPools.emplace(worldName, layoutPool);
}

void WorldsManager::RemoveLayoutPool(const std::string& worldName) {
    _layoutPools.erase(worldName);
}

Ref<TilePool> WorldsManager::GetTilePool(const TileDataPtr& tileData) const {
    // Empty tile data takes the same path as a world that is not loaded, and both give an empty
    // result.
    const auto found = tileData ? _tilePools.find(tileData->world) : _tilePools.end();
    return found == _tilePools.end() ? nullptr : found->second;
}

Ref<Tile> WorldsManager::GetTile(const TileDataPtr& tileData) const {
    // Looks only in the pool of the record's own world, whereas `GetTileById` goes through all
    // loaded ones.
    const Ref<TilePool> pool = GetTilePool(tileData);
    return pool ? pool->GetTile(tileData->coordinateObject->tileId) : nullptr;
}

Ref<Tile> WorldsManager::GetTileById(int tileId) const {
    const Ref<SceneObject> object = FindById(_tilePools, &TilePool::TileIds, &TilePool::TileObjects, tileId);
    // The pool lists scene objects, so the tile component is fetched from the one found.
    return object ? object->Get<Tile>() : nullptr;
}

Ref<Item> WorldsManager::GetItemById(int itemId) const {
    return FindById(_tilePools, &TilePool::ItemIds, &TilePool::Items, itemId);
}

Ref<Module> WorldsManager::GetModuleById(int moduleId) const {
    return FindById(_tilePools, &TilePool::ModuleIds, &TilePool::Modules, moduleId);
}

Ref<Layout> WorldsManager::GetLayoutById(int layoutId) const {
    const Ref<SceneObject> object =
        FindById(_layoutPools, &LayoutPool::LayoutIds, &LayoutPool::LayoutObjects, layoutId);
    return object ? object->Get<Layout>() : nullptr;
}

Ref<LayoutPool> WorldsManager::GetLayoutPool(int layoutId) const {
    for (const auto& [world, pool] : _layoutPools) {
        if (Contains(pool->LayoutIds, layoutId)) return pool;
    }
    return nullptr;
}

}  // namespace game
