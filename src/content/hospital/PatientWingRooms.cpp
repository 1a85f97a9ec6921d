/*
 * Keeps the table of all patient rooms, built once for each loaded save. Rooms() is the way in: it
 * loads the saved lists if they pass IsValid, or else generates new ones and writes them to the
 * save. RoomFor is the single rule for what a number stands for, used both to make rooms and to
 * check saved ones.
 */
#include "content/hospital/PatientWingRooms.h"

#include <set>

#include "core/save/CurrentSave.h"
#include "engine/base/Random.h"
#include "foundation/helpers/Lists.h"

namespace game {

REGISTER_COMPONENT(PatientWingRooms);

// Each of these is joined to the room 100 lower in LadderDownRooms: 308 to 208, 401 to 301 and 503
// to 403. The lists must change together, as a ladder moves the player by one floor at the same
// coordinate.
const std::vector<int> PatientWingRooms::LadderUpRooms = {308, 401, 503};
const std::vector<int> PatientWingRooms::LadderDownRooms = {208, 301, 403};
std::optional<PatientWingRooms::Table> PatientWingRooms::_rooms;
std::weak_ptr<SaveData> PatientWingRooms::_owner;

const PatientWingRooms::Table& PatientWingRooms::Rooms() {
    const std::shared_ptr<SaveData>& save = SaveManager::Instance()->currentSaveData;
    if (!save) throw std::logic_error("PatientWingRooms: no save is loaded");
    // The table is tied to the save object, not to its contents: loading another save rebuilds it,
    // while edits to the same save's lists go unnoticed. The weak pointer does not keep an old
    // save alive, and once expired it locks to null, which cannot equal the save tested above.
    if (!_rooms || _owner.lock() != save) {
        _owner = save;
        if (!save->hospital.patientRoomNumbers.empty() && IsValid(save->hospital)) {
            LoadRooms();
        } else {
            // Empty lists are the normal state before the first generation, so only lists that
            // were filled and rejected give a warning.
            if (!save->hospital.patientRoomNumbers.empty()) {
                Log::Warning("PatientWingRooms - The saved rooms break their numbering, so new ones are made.");
            }
            GenerateRooms();
        }
    }
    return *_rooms;
}

void PatientWingRooms::LoadRooms() {
    const SaveDataHospital& hospital = HospitalSave();
    _rooms.emplace();
    const size_t count = std::min(hospital.patientRoomNumbers.size(), hospital.patientRoomData.size());
    // The records are copied, so a Visited mark set later in the save does not show here;
    // PatientWingDoorHelper reads the save instead.
    for (size_t i = 0; i < count; ++i) _rooms->emplace(hospital.patientRoomNumbers[i], hospital.patientRoomData[i]);
}

void PatientWingRooms::GenerateRooms() {
    SaveDataHospital& hospital = HospitalSave();
    _rooms.emplace();
    // The old records go, and their Visited marks with them.
    hospital.patientRoomNumbers.clear();
    hospital.patientRoomData.clear();
    for (int floor = 0; floor < Floors; ++floor) {
        for (int n = 1; n <= RoomsPerFloor; ++n) {
            const int number = floor * 100 + n;
            // A furnishing is drawn for every room, but RoomFor drops it for the mother's room and
            // the ladder rooms.
            const PatientWingRoomData room = RoomFor(number, Random::Range(0, PatientWingRoomData::kFurnishings));
            _rooms->emplace(number, room);
            hospital.patientRoomNumbers.push_back(number);
            hospital.patientRoomData.push_back(room);
        }
    }
}

// Splits the number into floor and place: 308 gives floor 3 and place 8, while 300 fails because
// places start at 1.
bool PatientWingRooms::IsRoomNumber(int number) {
    const int floor = number / 100;
    const int n = number % 100;
    return number > 0 && floor < Floors && n >= 1 && n <= RoomsPerFloor;
}

PatientWingRoomData PatientWingRooms::RoomFor(int number, int randomizer) {
    if (number == MothersRoom) return {.RoomType = PatientWingRoomType::MOTHER};
    const bool even = number % 2 == 0;
    if (Contains(LadderUpRooms, number)) return {.RoomType = PatientWingRoomType::LADDERUP, .FlipX = even};
    if (Contains(LadderDownRooms, number)) return {.RoomType = PatientWingRoomType::LADDERDOWN, .FlipX = even};
    return {.RoomType = PatientWingRoomType::RANDOM, .FlipX = even, .Randomizer = randomizer};
}

// Compares everything but Visited, so a player's progress never makes a table invalid.
bool PatientWingRooms::IsValid(const SaveDataHospital& hospital) {
    const std::vector<int>& numbers = hospital.patientRoomNumbers;
    const std::vector<PatientWingRoomData>& data = hospital.patientRoomData;
    // Equal lengths are settled first, since the loop reads both lists with one index.
    if (numbers.size() != SaveDataHospital::kPatientRooms || data.size() != numbers.size()) return false;
    std::set<int> seen;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const PatientWingRoomData& room = data[i];
        if (!IsRoomNumber(numbers[i]) || !seen.insert(numbers[i]).second) return false;
        if (room.Randomizer < 0 || room.Randomizer >= PatientWingRoomData::kFurnishings) return false;
        // The saved Randomizer is passed in, so an ordinary room matches with any furnishing in
        // range. A special room comes back with the default one, and so fails if the save holds
        // another.
        const PatientWingRoomData expected = RoomFor(numbers[i], room.Randomizer);
        if (room.RoomType != expected.RoomType || room.FlipX != expected.FlipX ||
            room.Randomizer != expected.Randomizer) {
            return false;
        }
    }
    return true;
}

}  // namespace game
