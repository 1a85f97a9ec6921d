/*
 * Passes the rotator's effective angle to the current tile before the camera culls, so wall fading
 * follows the view; an absent or wall-less tile is skipped.
 */
#include "world/tiles/CameraWallFadeHandler.h"

#include "world/InteractionManager.h"
#include "world/tiles/Tile.h"
#include "world/transitions/TileMover.h"

namespace game {

REGISTER_COMPONENT(CameraWallFadeHandler);

void CameraWallFadeHandler::OnPreCull() {
    const TileMover& mover = *InteractionManager::Instance()->mover;
    const Ref<Tile> tile = mover.CurrentTileHandler->tile;
    if (tile && tile->hasWalls) tile->SetWallCutoff(mover.rotator->EffectiveAngle());
}

}  // namespace game
