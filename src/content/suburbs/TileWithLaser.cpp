/*
 * Turns three save flags into the path of the beam and shows it on a tile. SetLaser is virtual,
 * and both the rebuild and the arrival go through it, so a derived tile changes what is shown by
 * overriding that alone.
 */
#include "content/suburbs/TileWithLaser.h"

#include "core/save/CurrentSave.h"
#include "foundation/helpers/Lists.h"
#include "items/Item.h"
#include "items/modules/ModuleZoom.h"

namespace game {

REGISTER_COMPONENT(TileWithLaser);

LaserPath LaserPath::FromSave() {
    const SaveDataSuburbs& suburbs = SuburbsSave();
    // The order follows the fields of LaserPath. {true, false, true} is only Turned; {true, true,
    // true} is only IntoSewage, since the dumpster outranks the mirror.
    return {suburbs.laserIsOn, suburbs.dumbsterIsOpen, suburbs.streetMirrorIsFixed};
}

void TileWithLaser::Describe(Type<TileWithLaser>& type) {
    type.Base<Tile>().Field("laser", &TileWithLaser::laser, Check::Required);
}

void TileWithLaser::HandleSave() {
    SetLaser();
    Tile::HandleSave();
}

void TileWithLaser::ReadyBeforeArrival() {
    SetLaser();
    Tile::ReadyBeforeArrival();
}

void TileWithLaser::SetLaser() {
    // Only the laser's own flag counts here; the dumpster and the mirror do not hide this beam.
    laser->SetActive(LaserPath::FromSave().on);
}

bool TileWithLaser::HasSeenLanding(Item& item, Condition landing) {
    if (item.State() == Condition::SUCCESS || item.State() == Condition::FAILURE) return true;
    // An item without the landing state has no close-up to look up and counts as unseen.
    if (!item.HasState(landing)) return false;
    const Ref<ModuleZoom> zoom = item.GetModules(landing).moduleZoom;
    if (!zoom) return false;
    // A close-up window of the landscape layout is kept under the id of its slot, with the zoom beside it.
    const SaveData& save = CurrentSave();
    return Contains(save.containerIds, zoom->moduleId) ||
           std::ranges::any_of(save.containers,
                               [&](const auto& container) { return container && container->zoomId == zoom->moduleId; });
}

void TileWithLaser::SetLandingState(Item& item, Condition state, bool seen) {
    // Skipped when the state already fits, so that it is not set a second time.
    if (!seen && item.State() != state) item.SetState(state);
}

}  // namespace game
