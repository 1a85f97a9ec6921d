/*
 * Adds a second landing place to the base tile's beam: the sewage, whose close-up item goes to
 * FOLLOWUP while the saved path leads there.
 */
#include "content/suburbs/GarbageBinTile.h"

#include "items/Item.h"

namespace game {

REGISTER_COMPONENT(GarbageBinTile);

void GarbageBinTile::Describe(Type<GarbageBinTile>& type) {
    type.Base<TileWithLaser>().Field("ZoomAreaItem", &GarbageBinTile::ZoomAreaItem, Check::Required);
}

void GarbageBinTile::SetLaser() {
    TileWithLaser::SetLaser();
    UpdateLaserSewageStatus();
}

void GarbageBinTile::UpdateLaserSewageStatus() {
    // Changes the item's state only, not the beam, so it can run without the rest of SetLaser.
    const Condition landing = LaserPath::FromSave().IntoSewage() ? Condition::FOLLOWUP : Condition::DEFAULT;
    SetLandingState(*ZoomAreaItem, landing, AlreadyZoomedOnSewage());
}

bool GarbageBinTile::AlreadyZoomedOnSewage() {
    return HasSeenLanding(*ZoomAreaItem, Condition::FOLLOWUP);
}

}  // namespace game
