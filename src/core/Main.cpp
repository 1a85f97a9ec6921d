/*
 * Starts the game scene along one of three paths: a preview of a single tile, a restored slot or a
 * new game. The last two settle which world the slot is in, ask for that world's scene and
 * activate the tile world once it has loaded. A preview needs no world scene, so it builds a pool
 * around its one tile and activates at once. Afterwards the component only saves, whenever it is
 * disabled or the application is paused or loses focus.
 */
#include "core/Main.h"

#include "core/DataManager.h"
#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "core/save/SaveManager.h"
#include "foundation/helpers/Lists.h"
#include "foundation/pools/SingleObjectByIntPool.h"
#include "items/closeups/LayoutItem.h"
#include "items/inventory/Inventory.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"
#include "world/TileWorld.h"
#include "world/WorldsManager.h"
#include "world/data/Ids.h"
#include "world/tiles/BuilderUtility.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TilePool.h"
#include "world/transitions/TileMover.h"

namespace game {
namespace {

/// The tile at a saved location. A location that the worlds lack is moved to the start tile.
TileDataPtr TileAt(SaveLocation& location) {
    // The world is checked before its tile is asked for. A tile whose id is negative counts as
    // missing, just like a null one.
    DataManager& data = *DataManager::Instance();
    TileDataPtr tile = data.HasWorld(location.world) ? data.GetTileData(location.world, location.coord) : nullptr;
    if (tile && tile->coordinateObject->tileId >= 0) return tile;

    Log::Warning("The saved location ({}, {}) in \"{}\" does not exist; starting at the start tile.", location.coord.x,
                 location.coord.y, location.world);
    tile = data.GetStartTile();
    if (!tile) throw std::runtime_error("The start tile does not exist");
    // The location is the slot's own, so the correction reaches the save data and the world that
    // OnStart loads next. Fields not named here, the orientation among them, return to their
    // defaults.
    location = {.world = tile->world, .coord = tile->coordinate()};
    return tile;
}

/// An item that does not exist, or is held twice, would stay in the bag for ever without an icon.
void DropImpossibleItems(SaveInventory& held) {
    // Both lists are emptied and rebuilt together, so that an item and its zoom keep the same
    // index. With ids 4, 9, 4 and no icon for 9, only the first 4 is put back, and the warning
    // counts 3 - 1 = 2 items.
    const std::vector<int> ids = std::exchange(held.ids, {}), zooms = std::exchange(held.itemsToZoom, {});
    for (size_t i = 0; i < ids.size(); ++i) {
        if (!SingleObjectByIntPool::Instance()->HasObjectById(kIconPool, ids[i])) continue;
        if (Contains(held.ids, ids[i])) continue;
        held.ids.push_back(ids[i]);
        held.itemsToZoom.push_back(zooms.at(i));
    }
    if (held.ids != ids) Log::Warning("The save holds {} items that it cannot.", ids.size() - held.ids.size());
}

}  // namespace

REGISTER_COMPONENT(Main);

void Main::Describe(Type<Main>& type) {
    type.Base<Component>().Field("world", &Main::world, Check::Required);
}

void Main::OnStart() {
    if (UtilityManager::Instance()->previewmode) return StartPreview();

    SaveData& slot = CurrentSave();
    // The audio manager outlives scenes, so its music may still carry the parameters of a slot
    // played earlier.
    AudioManager::Instance()->ApplySavedMusicParameters();
    if (slot.isStarted) {
        Restore(slot);
    } else {
        // Only the world is set for a new game. No start tile is handed over, so the data manager
        // falls back to its StartingTileID.
        slot.location.world = kFirstWorld;
    }
    // Listening begins before the scenes are requested, so that the load cannot be missed. Restore
    // has to come earlier still, because it may move the slot to another world.
    Scenes::SceneLoaded().Add(this, &Main::OnSceneLoaded);
    WorldsManager::Instance()->SyncWorldScenes(slot.location.world, /*unloadUnusedAssets=*/false);
}

void Main::StartPreview() {
    const Ref<Tile> tile = UtilityManager::Instance()->setupUtility()->previewTile;
    // Null when no world contains the previewed tile; the pool then goes by the name "preview".
    const TileDataPtr place = DataManager::Instance()->GetTileDataFromId(tile->tileId);

    // Kept off until the pool is filled, since a pool registers under its world's name when it is created.
    SceneObject& holder = SceneObject::Create(place ? place->world : "preview");
    holder.SetActive(false);
    auto& pool = holder.Add<TilePool>();
    pool.World = holder.Name();
    pool.Add(tile->tileId, tile->Object());
    holder.SetActive(true);
    pool.Initiate();
    world->activate();
}

void Main::Restore(SaveData& slot) {
    // The inventory is cleaned first, so that the loop below gives the interface only items that
    // have an icon. Adding does not save, since these items come from the save itself.
    DropImpossibleItems(slot.inventory);
    for (size_t i = 0; i < slot.inventory.ids.size(); ++i) {
        UIManager::Instance()->inventory->Add(slot.inventory.ids[i], slot.inventory.itemsToZoom.at(i),
                                              /*doSave=*/false);
    }
    DataManager::Instance()->SetStartTile(TileAt(slot.location));
    if (slot.location.orientation > 0)
        InteractionManager::Instance()->mover->SetOrientationInstant(slot.location.orientation);
}

void Main::OnSceneLoaded(Scene& scene, LoadMode) {
    // Other scenes may load meanwhile, and only the one named after the slot's world counts. The
    // listener then removes itself, so the world is activated once.
    if (scene.Name() != CurrentSave().location.world) return;
    Scenes::SceneLoaded().Remove(this, &Main::OnSceneLoaded);
    world->activate();
}

void Main::OnDisable() {
    // The scene can also be torn down when no save manager is left; nothing is saved then.
    if (const auto saves = SaveManager::Instance()) saves->Save();
}

void Main::OnApplicationPause(bool paused) {
    if (paused) SaveManager::Instance()->Save();
}

void Main::OnApplicationFocus(bool focused) {
    if (!focused) SaveManager::Instance()->Save();
}

}  // namespace game
