/*
 * Turns one hallway tile into the right stretch for the saved floor. On arrival it stores its
 * coordinate in the save, then labels the doors, shows the floor's furnishing and sets the doors'
 * angles. UndoArrival puts the former coordinate back.
 */
#include "content/hospital/PatientWingHallwayTile.h"

#include "content/hospital/PatientWing.h"
#include "content/hospital/PatientWingDoorInItem.h"
#include "core/save/CurrentSave.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(PatientWingHallwayTile);

void PatientWingHallwayTile::Describe(Type<PatientWingHallwayTile>& type) {
    type.Base<PatientWingTile>()
        .Field("TileCoordinate", &PatientWingHallwayTile::TileCoordinate)
        .Field("DoorTextLeft", &PatientWingHallwayTile::DoorTextLeft)
        .Field("DoorTextRight", &PatientWingHallwayTile::DoorTextRight)
        .Field("DoorItems", &PatientWingHallwayTile::DoorItems)
        .Field("LayoutAssets", &PatientWingHallwayTile::LayoutAssets);
}

void PatientWingHallwayTile::ReadyBeforeArrival() {
    PatientWingTile::ReadyBeforeArrival();
    _coordinateBefore = HospitalSave().currentTileCoordinatePW;
    // Must come before the doors are set below: their room numbers are worked out from this saved
    // coordinate, and with the old one they would show the state of another tile's rooms.
    HospitalSave().currentTileCoordinatePW = TileCoordinate;

    const int floor = PatientWing::Floor();
    // The number is padded to two digits to match RoomNumber: floor 3 at coordinate 4 reads "307",
    // and floor 0 at coordinate 1 reads "001".
    if (DoorTextLeft) DoorTextLeft->text = fmt::format("{}{:02}", floor, 2 * TileCoordinate - 1);
    if (DoorTextRight) DoorTextRight->text = fmt::format("{}{:02}", floor, 2 * TileCoordinate);
    const int layout = LayoutIndex();
    for (size_t i = 0; i < LayoutAssets.size(); ++i) LayoutAssets[i]->SetActive(std::cmp_equal(i, layout));
    for (const auto& door : DoorItems) door->SetStartAngle();
}

void PatientWingHallwayTile::SetWallCutoff(float globalAngle) {
    PatientWingTile::SetWallCutoff(globalAngle);
    // The left door stands in the wall on the Right direction, the same direction in which its
    // odd-numbered rooms are entered.
    PatientWing::FadeWithWall(DoorTextLeft, globalAngle, static_cast<int>(Direction::Right));
    PatientWing::FadeWithWall(DoorTextRight, globalAngle, static_cast<int>(Direction::Left));
}

void PatientWingHallwayTile::UndoArrival() {
    PatientWingTile::UndoArrival();
    HospitalSave().currentTileCoordinatePW = _coordinateBefore;
}

int PatientWingHallwayTile::LayoutIndex() const {
    // Floor() keeps the index within 0 to 5, which the six entries cover; at() would throw beyond
    // them, so a new floor needs a new entry. Floor 4 shows layout 0 again.
    return _hallwayLayouts.at(static_cast<size_t>(PatientWing::Floor()));
}

}  // namespace game
