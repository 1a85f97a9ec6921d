/*
 * Prepares the list of tiles for the tests derived from it and takes them to one tile at a time.
 * FetchTiles fills tileIds and tileNames, which share their positions with the world data's
 * coordinates, and Visit moves to the tile at such a position. A derived test advances index
 * before it visits, and ErrorLog relies on that.
 */
#include "devtools/tests/TilesTestBehaviour.h"

#include "core/DataManager.h"
#include "devtools/tests/TestTravel.h"
#include "ui/UIManager.h"
#include "world/WorldsManager.h"
#include "world/tiles/Tile.h"

namespace game {

void TilesTestBehaviour::Describe(Type<TilesTestBehaviour>& type) {
    type.Base<TestBehaviour>().Field("secondsPerTiles", &TilesTestBehaviour::secondsPerTiles);
}

void TilesTestBehaviour::ActivateTest() {
    // Has to come first: it notes the cutscene flag that is changed below, and its end puts the
    // old value back.
    TestBehaviour::ActivateTest();
    FetchTiles();
    UIManager::Instance()->cutsceneIsPlaying = true;
}

void TilesTestBehaviour::FetchTiles() {
    const auto& coordinates = DataManager::Instance()->worldData->coordinates;
    tileIds.assign(coordinates.size(), -1);
    tileNames.assign(coordinates.size(), "");
    for (size_t at = 0; at < coordinates.size(); ++at) {
        tileIds[at] = coordinates[at]->tileId;
        if (tileIds[at] == -1) {
            Log::Warning("Tile at index {} has id -1", at);
        } else if (const Ref<Tile> tile = WorldsManager::Instance()->GetTileById(tileIds[at])) {
            tileNames[at] = tile->Object().Name();
        } else {
            tileNames[at] = "tile " + std::to_string(tileIds[at]);
        }
    }
    index = 0;
}

std::string TilesTestBehaviour::ErrorLog() {
    // With index at 3 the third tile is in progress, and its name is at position 2.
    const std::string tile = index == 0 ? "before the first tile" : tileNames.at(index - 1);
    return "A problem happened while processing the tile : " + tile + "\n";
}

Routine TilesTestBehaviour::Visit(int at) {
    const int tileId = tileIds.at(at);
    WorldsManager& worlds = *WorldsManager::Instance();
    worlds.FinishLoading(DataManager::Instance()->GetTileDataFromId(tileId)->world);
    if (const Ref<Tile> tile = worlds.GetTileById(tileId)) tileNames[at] = tile->Object().Name();
    co_await TestTravel::Arrive(tileId, kArrivalPatience);
    // The wait also ends when patience runs out, hence this second look. The error reaches
    // HandleLog, which counts it and by default ends the test.
    if (!TestTravel::HasArrived(tileId)) Log::Error("Tile {} did not arrive", tileNames[at]);
}

}  // namespace game
