#include "world/transitions/TileHandler.h"

#include "core/UtilityManager.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/helpers/ExtTransform.h"
#include "world/InteractionManager.h"
#include "world/WorldsManager.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TilePool.h"
#include "world/transitions/WorldSpawner.h"

namespace game {
namespace {

/// A slot switches itself off before the tile world switches it on.
constexpr int kCreationPriority = 10;
/// Its tiles only pass the player on, and are never seen.
constexpr const char* kSpawnerWorld = "Spawner";

}  // namespace

REGISTER_COMPONENT(TileHandler);

void TileHandler::Describe(Type<TileHandler>& type) {
    type.Base<CachedTransformBehaviour>()
        .Priority(kCreationPriority)
        .Field("Shadow", &TileHandler::Shadow, Check::Required)
        .Field("BackGroundPlane", &TileHandler::BackGroundPlane, Check::Required)
        .Method("Ready", &TileHandler::Ready);
}

void TileHandler::OnCreate() {
    CachedTransformBehaviour::OnCreate();
    Object().SetActive(false);
}

void TileHandler::Build(TileDataPtr data, bool removeUnusedAssets) {
    ClearTile();
    tileData = std::move(data);
    BuildTile(removeUnusedAssets);
    if (tileData->world != kSpawnerWorld) Object().SetActive(true);
}

void TileHandler::ClearTile() {
    const Ref<Tile> previous = std::exchange(tile, nullptr);
    // A change that led to the tile already on show has moved it to the other slot.
    if (!previous || previous->Object().Parent() != &Object()) return;

    // A world that was unloaded and loaded again has tiles of its own.
    const Ref<TilePool> pool = WorldsManager::Instance()->GetTilePool(tileData);
    if (pool && pool->GetTile(previous->tileId) == previous) {
        previous->Deactivate(&pool->Object(), Vec3(0));
    } else {
        previous->Object().DestroyNow();
    }
}

void TileHandler::BuildTile(bool removeUnusedAssets) {
    WorldsManager& worlds = *WorldsManager::Instance();
    if (!UtilityManager::Instance()->previewmode) {
        worlds.SyncWorldScenes(tileData->world, removeUnusedAssets);
        worlds.FinishLoading(tileData->world);
    }
    if (tileData->coordinateObject->tileId < 0) {
        Log::Error("No tile attached to worldCoordinate");
        return;
    }
    tile = worlds.GetTile(tileData);
    tile->Activate(&Object(), Vec3(0));
    tile->Build(tileData);
    tile->ReadyBeforeArrival();
    SetBackground(tile->floorPositionY, tile->usesFloor);
    Shadow->SetEnabled(tile->usesShadow);
}

void TileHandler::SetBackground(float floorPositionY, bool usesBackground) {
    SceneObject& plane = BackGroundPlane->Object();
    plane.SetActive(usesBackground);
    if (!usesBackground) return;
    ExtTransform::PositionY(plane,
                            InteractionManager::Instance()->spawner->Object().LocalPosition().y + floorPositionY);
}

void TileHandler::SetForDeparture() {
    if (tile) tile->ReadyBeforeDeparture();
}

void TileHandler::ReadyBetweenMove() {
    if (tile) tile->ReadyBetweenArrival();
}

void TileHandler::ReadyAfterMove(float delay) {
    if (delay > 0) {
        Delay(delay, [this] { Ready(); });
    } else {
        Ready();
    }
}

void TileHandler::Ready() {
    if (tile) tile->ReadyAfterArrival();
}

void TileHandler::DeactivateAfterMove() {
    if (tile) {
        // One that is left before it has arrived would otherwise go on holding the player from this slot.
        tile->SetIsArriving(false);
        tile->ReadyAfterDeparture();
    }
    Object().SetActive(false);
}

}  // namespace game
