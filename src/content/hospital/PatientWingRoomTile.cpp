/*
 * Builds the room just entered out of shared parts. The number in lastEnteredRoom leads to the
 * table's record, whose Randomizer picks one layout and whose FlipX picks the base and mirrors the
 * layout. The doors come last, with angles that depend on the saved floor and coordinate.
 */
#include "content/hospital/PatientWingRoomTile.h"

#include "content/hospital/PatientWingDoorOutItem.h"
#include "content/hospital/PatientWingRooms.h"
#include "core/save/CurrentSave.h"
#include "foundation/helpers/ExtTransform.h"

namespace game {

REGISTER_COMPONENT(PatientWingRoomTile);

void PatientWingRoomTile::Describe(Type<PatientWingRoomTile>& type) {
    type.Base<PatientWingTile>()
        .Field("RoomBaseLeft", &PatientWingRoomTile::RoomBaseLeft, Check::Required)
        .Field("RoomBaseRight", &PatientWingRoomTile::RoomBaseRight, Check::Required)
        .Field("RoomLayouts", &PatientWingRoomTile::RoomLayouts)
        .Field("DoorItems", &PatientWingRoomTile::DoorItems);
}

void PatientWingRoomTile::ReadyBeforeArrival() {
    PatientWingTile::ReadyBeforeArrival();
    const int number = HospitalSave().lastEnteredRoom;
    // Zero means that no room has been entered, so the tile stays as it is, without a warning.
    if (number == 0) return;
    const PatientWingRooms::Table& rooms = PatientWingRooms::Rooms();
    const auto found = rooms.find(number);
    if (found == rooms.end()) return Log::Warning("Id of last entered room not found!");
    const PatientWingRoomData& room = found->second;

    // The table is checked when it is read, so the variant always names a layout that exists.
    const auto variant = static_cast<size_t>(room.Randomizer);
    for (size_t i = 0; i < RoomLayouts.size(); ++i) RoomLayouts[i]->SetActive(i == variant);
    RoomBaseLeft->SetActive(!room.FlipX);
    RoomBaseRight->SetActive(room.FlipX);
    // Even rooms mirror the layout with a scale of -1. The 1 is written out for odd rooms too, so
    // a layout mirrored earlier is turned back.
    if (variant < RoomLayouts.size()) ExtTransform::ScaleX(*RoomLayouts[variant], room.FlipX ? -1.f : 1.f);
    for (const auto& door : DoorItems) door->SetStartAngle();
}

}  // namespace game
