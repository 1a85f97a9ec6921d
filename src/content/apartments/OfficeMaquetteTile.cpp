/*
 * Shows the office model whole or broken according to HasTakenElevatorSocket. The save is read
 * once, when the tile is created; after that a change needs a call to BreakMaquette.
 */
#include "content/apartments/OfficeMaquetteTile.h"

#include "core/save/CurrentSave.h"
#include "items/Item.h"

namespace game {

REGISTER_COMPONENT(OfficeMaquetteTile);

void OfficeMaquetteTile::Describe(Type<OfficeMaquetteTile>& type) {
    using Self = OfficeMaquetteTile;
    type.Base<Tile>()
        .Field("CleanMaquette", &Self::CleanMaquette, Check::Required)
        .Field("BrokenMaquette", &Self::BrokenMaquette, Check::Required)
        .Field("MaquetteZoomItem", &Self::MaquetteZoomItem, Check::Required);
}

void OfficeMaquetteTile::OnCreate() {
    Tile::OnCreate();
    if (CurrentSave().apartments.HasTakenElevatorSocket) BreakMaquette();
}

void OfficeMaquetteTile::BreakMaquette() {
    CleanMaquette->SetActive(false);
    BrokenMaquette->SetActive(true);
    // Used without a check, which is why Describe marks the zoom item as required.
    MaquetteZoomItem->SetState(Condition::SUCCESS);
}

}  // namespace game
