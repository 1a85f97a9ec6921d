/*
 * Shows the left or right form of a ladder room, as the table's FlipX for the last entered room
 * says, and then sets its doors' angles.
 */
#include "content/hospital/PatientWingLadderRoomTile.h"

#include "content/hospital/PatientWingDoorOutItem.h"
#include "content/hospital/PatientWingRooms.h"
#include "core/save/CurrentSave.h"

namespace game {

REGISTER_COMPONENT(PatientWingLadderRoomTile);

void PatientWingLadderRoomTile::Describe(Type<PatientWingLadderRoomTile>& type) {
    type.Base<PatientWingTile>()
        .Field("RoomLeft", &PatientWingLadderRoomTile::RoomLeft, Check::Required)
        .Field("RoomRight", &PatientWingLadderRoomTile::RoomRight, Check::Required)
        .Field("DoorItems", &PatientWingLadderRoomTile::DoorItems);
}

void PatientWingLadderRoomTile::ReadyBeforeArrival() {
    PatientWingTile::ReadyBeforeArrival();
    const PatientWingRooms::Table& rooms = PatientWingRooms::Rooms();
    // Climbing a ladder changes the saved floor but not lastEnteredRoom, so this may find the room
    // at the ladder's other end. The side still comes out right because joined rooms are 100 apart
    // and share their parity: 208 and 308 are both flipped.
    const auto found = rooms.find(HospitalSave().lastEnteredRoom);
    const bool flipped = found != rooms.end() && found->second.FlipX;
    // An unknown room is only warned about; the left form is shown and the doors are still set.
    if (found == rooms.end()) Log::Warning("Id of last entered room not found!");
    RoomLeft->SetActive(!flipped);
    RoomRight->SetActive(flipped);
    for (const auto& door : DoorItems) door->SetStartAngle();
}

}  // namespace game
