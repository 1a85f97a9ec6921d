/*
 * Fills the world and environment lookups on creation and finds the start tile on demand.
 * worldData is not a described field, so only code that runs before creation can replace the
 * loaded worlds.
 */
#include "core/DataManager.h"

#include "core/Priorities.h"

namespace game {

REGISTER_COMPONENT(DataManager);

void DataManager::Describe(Type<DataManager>& type) {
    type.Base<Component>()
        .Priority(Priorities::kData)
        .Field("environmentData", &DataManager::environmentData)
        .Field("StartingTileID", &DataManager::StartingTileID)
        .Field("StartingEpigraphID", &DataManager::StartingEpigraphID, Check::TextKey)
        .Field("StartingEpigraphColor", &DataManager::StartingEpigraphColor);
}

void DataManager::OnCreate() {
    ClaimInstance();
    if (!worldData) worldData = WorldData::Load();
    worldDataHandler.process(worldData);
    if (environmentData) environmentDataHandler.Process(*environmentData);
}

std::shared_ptr<TileData> DataManager::GetStartTile() {
    // A tile once found is kept, so a later change of StartingTileID has no effect; a lookup that
    // found nothing is tried again.
    if (!_startTile) _startTile = GetTileDataFromId(StartingTileID);
    return _startTile;
}

}  // namespace game
