/*
 * Looks up a room's record in the save by its number and sets or reads its Visited mark.
 */
#include "content/hospital/PatientWingDoorHelper.h"

#include "core/save/CurrentSave.h"

namespace game {

namespace {

/// The save's record of that room, or null.
PatientWingRoomData* SavedRoom(int number) {
    SaveDataHospital& hospital = HospitalSave();
    const auto found = std::ranges::find(hospital.patientRoomNumbers, number);
    // The two lists run in parallel. A number not found gives the length of the number list as its
    // index, which the bounds check turns into null while both lists are equally long.
    const auto index = static_cast<size_t>(found - hospital.patientRoomNumbers.begin());
    return index < hospital.patientRoomData.size() ? &hospital.patientRoomData[index] : nullptr;
}

}  // namespace

void PatientWingDoorHelper::MarkAsEntered(int number) {
    if (PatientWingRoomData* room = SavedRoom(number)) room->Visited = true;
}

bool PatientWingDoorHelper::HasAlreadyEntered(int number) {
    const PatientWingRoomData* room = SavedRoom(number);
    return room && room->Visited;
}

}  // namespace game
