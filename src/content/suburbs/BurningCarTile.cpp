/*
 * Shows the beam here when the saved path is turned, and keeps the close-up item's state in step
 * with it.
 */
#include "content/suburbs/BurningCarTile.h"

#include "items/Item.h"

namespace game {

REGISTER_COMPONENT(BurningCarTile);

void BurningCarTile::Describe(Type<BurningCarTile>& type) {
    type.Base<TileWithLaser>().Field("ZoomAreaItem", &BurningCarTile::ZoomAreaItem, Check::Required);
}

void BurningCarTile::SetLaser() {
    const bool lands = LaserPath::FromSave().Turned();
    laser->SetActive(lands);
    SetLandingState(*ZoomAreaItem, lands ? Condition::FOLLOWUP : Condition::DEFAULT, HasZoomedOnLaserZoom());
}

bool BurningCarTile::HasZoomedOnLaserZoom() {
    // The lit state is passed in because it differs between tiles: FOLLOWUP here, SUCCESS at the
    // construction site.
    return HasSeenLanding(*ZoomAreaItem, Condition::FOLLOWUP);
}

}  // namespace game
