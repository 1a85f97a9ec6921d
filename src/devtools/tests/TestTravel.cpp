#include "devtools/tests/TestTravel.h"

#include "core/DataManager.h"
#include "core/UtilityManager.h"
#include "world/InteractionManager.h"
#include "world/WorldsManager.h"
#include "world/tiles/Tile.h"
#include "world/transitions/TileMover.h"
#include "world/transitions/WorldSpawner.h"

namespace game::TestTravel {

Routine Arrive(int tileId, float patience) {
    const TileDataPtr destination = DataManager::Instance()->GetTileDataFromId(tileId);
    // A world that is not loaded has no tile to name, and the change of tile needs its scene.
    WorldsManager::Instance()->FinishLoading(destination->world);
    if (UtilityManager::Instance()->GetCurrentTileId() != tileId) {
        InteractionManager::Instance()->spawner->StartTransition(
            {destination, TransitionType::FADEOUTINFAST, 0, Color::White()});
    }
    const double givesUpAt = Time::UnscaledNow() + patience;
    co_await WaitUntil([tileId, givesUpAt] { return HasArrived(tileId) || Time::UnscaledNow() > givesUpAt; });
}

bool HasArrived(int tileId) {
    const UtilityManager& utility = *UtilityManager::Instance();
    const Ref<Tile> tile = utility.GetCurrentTile();
    // An act's first tile goes on arriving until its title card is dismissed, which the tests leave be.
    return tile && tile->TileData->coordinateObject->tileId == tileId &&
           !utility.interactionManager->mover->isMoving() &&
           utility.interactionManager->spawner->GetQueuedTransitionsCount() == 0;
}

}  // namespace game::TestTravel
