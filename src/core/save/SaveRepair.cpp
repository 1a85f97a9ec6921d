/*
 * Brings records read from outside into the ranges and lengths that the game's code relies on. The
 * two Repair overloads are the entry points, one for the index and one for a slot, and they change
 * the record in place. Numbers out of range go back to zero, parallel lists are cut to equal
 * length, and fixed arrays take the length of their defaults. Lengths and null entries are dealt
 * with before the loops that index or dereference them.
 */
#include "core/save/SaveRepair.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <set>

#include "core/save/SaveData.h"
#include "core/save/SaveFiles.h"

namespace game {
namespace {

constexpr int kLastOrientation = 3;
constexpr int kLastDigit = 9;
constexpr int kLastSafeNumber = 99;
constexpr int kLastRoomNumber = 999;
constexpr int kDogBones = 2;
constexpr int kTopApartmentFloor = 2;
// Leaves room to go on counting.
constexpr int kLargestCount = std::numeric_limits<int>::max() / 2;

/// Sets a number or enumeration outside 0 to `last` back to 0.
template <class T>
void KeepInRange(T& value, T last) {
    // An outlier is reset, not clamped: with a last value of 3, both 5 and -1 become 0, while 3
    // stays.
    if (value < T{} || value > last) value = T{};
}

void KeepInRange(std::vector<int>& values, int last) {
    for (int& value : values) KeepInRange(value, last);
}

/// Gives a fixed array the length of its defaults, taking what it lacks from them.
template <class T>
void Fit(std::vector<T>& values, const std::vector<T>& defaults) {
    while (values.size() < defaults.size()) values.push_back(defaults[values.size()]);
    // The loop above has already made up a shortage, so this only cuts a surplus: with four
    // defaults, six values lose their last two.
    values.resize(defaults.size());
}

// Three ids with two values lose the third id, so a position found in one list also exists in the
// other.
template <class A, class B>
void TrimToShorter(std::vector<A>& first, std::vector<B>& second) {
    const size_t length = std::min(first.size(), second.size());
    first.resize(length);
    second.resize(length);
}

template <class T>
void FillAbsent(std::vector<std::shared_ptr<T>>& records) {
    for (auto& record : records) {
        if (!record) record = std::make_shared<T>();
    }
}

// Afterwards the lists match in length and hold no null, which is why the callers dereference the
// records without a check.
template <class T>
void PairUp(std::vector<int>& ids, std::vector<std::shared_ptr<T>>& records) {
    TrimToShorter(ids, records);
    FillAbsent(records);
}

bool IsState(Condition state) {
    const auto bits = static_cast<unsigned>(state);
    // A state is exactly one bit. Zero fails, as does 6, which is 110 in binary; a single bit
    // above FOLLOWUP fails the second test.
    return std::has_single_bit(bits) && bits <= static_cast<unsigned>(Condition::FOLLOWUP);
}

void RepairTile(SaveDataTile& tile) {
    KeepInRange(tile.visitCount, kLargestCount);
    TrimToShorter(tile.mnlg, tile.mnlgShowAmount);
    KeepInRange(tile.mnlg, kLargestCount);
    KeepInRange(tile.mnlgShowAmount, kLargestCount);
    TrimToShorter(tile.strTileIds, tile.strTiles);
}

void RepairItem(SaveDataItem& item) {
    KeepInRange(item.clickCount, kLargestCount);
    if (!IsState(item.state)) item.state = Condition::DEFAULT;
    // Bad entries are replaced and not removed, so the list keeps its length.
    std::ranges::replace_if(
        item.triggeredStates, [](Condition state) { return !IsState(state); }, Condition::DEFAULT);
    TrimToShorter(item.boolModuleIds, item.boolModules);
    TrimToShorter(item.intModuleIds, item.intModules);
    PairUp(item.aniModuleIds, item.aniModules);
    PairUp(item.tweenModuleIds, item.tweenModules);
    for (const auto& tween : item.tweenModules) {
        // Usable indices run from 0 to one below the count, so a count of zero or less empties the
        // list.
        std::erase_if(tween->tweenObjects, [&](const auto& object) {
            return !object || object->index < 0 || object->index >= tween->genericTweenCount;
        });
    }
}

void RepairHouse(SaveDataHouse& house) {
    KeepInRange(house.phase, TutorialPhase::MOVE_TILE);
    Fit(house.enteredSafeNumbers, SaveDataHouse().enteredSafeNumbers);
    KeepInRange(house.enteredSafeNumbers, kLastSafeNumber);
    // Needs the array's length after Fit, since the last valid index is one below it.
    KeepInRange(house.currentSafeCodeIndex, static_cast<int>(house.enteredSafeNumbers.size()) - 1);
    // A list of the wrong length is emptied, not padded, so it ends up either empty or with
    // exactly kFridgePegs entries.
    if (house.fridgePadlock.size() != SaveDataHouse::kFridgePegs) house.fridgePadlock.clear();
    KeepInRange(house.fridgePadlock, kLastOrientation);
}

void RepairSuburbs(SaveDataSuburbs& suburbs) {
    const SaveDataSuburbs defaults;
    KeepInRange(suburbs.dogBonesAdded, kDogBones);
    Fit(suburbs.schoolPadlock, defaults.schoolPadlock);
    KeepInRange(suburbs.schoolPadlock, kLastDigit);
    Fit(suburbs.MailboxData, defaults.MailboxData);
}

void RepairApartments(SaveDataApartments& apartments) {
    const SaveDataApartments defaults;
    Fit(apartments.CompletedToyBlockSides, defaults.CompletedToyBlockSides);
    Fit(apartments.HasSeenToyBlocks, defaults.HasSeenToyBlocks);
    Fit(apartments.TreehousePieces, defaults.TreehousePieces);
    // These ids come from the defaults whatever the save says; the pieces' other fields keep their
    // saved values. Fit has made sure that each position exists.
    for (size_t i = 0; i < defaults.TreehousePieces.size(); ++i) {
        apartments.TreehousePieces[i].InventoryItemId = defaults.TreehousePieces[i].InventoryItemId;
    }
    // This is a count and not an index, so the full number of pieces is allowed.
    KeepInRange(apartments.ScaleModelPiecesAdded, static_cast<int>(defaults.TreehousePieces.size()));
    KeepInRange(apartments.CurrentFloorId, kTopApartmentFloor);
    Fit(apartments.EnteredSignCodeNumbers, defaults.EnteredSignCodeNumbers);
    KeepInRange(apartments.EnteredSignCodeNumbers, kLastDigit);
}

void RepairHospital(SaveDataHospital& hospital) {
    KeepInRange(hospital.currentFloorPW, SaveDataHospital::kWingFloors - 1);
    KeepInRange(hospital.currentTileCoordinatePW, SaveDataHospital::kWingHallwayTiles);
    KeepInRange(hospital.roomOnDisplay, kLastRoomNumber);
    KeepInRange(hospital.lastEnteredRoom, kLastRoomNumber);

    const std::set<int> distinct(hospital.patientRoomNumbers.begin(), hospital.patientRoomNumbers.end());
    // Whole means the expected number of rooms, no number twice, and one data record for each. A
    // repeated number makes the set smaller than the list and fails the test.
    const bool isWhole = distinct.size() == SaveDataHospital::kPatientRooms &&
                         hospital.patientRoomNumbers.size() == distinct.size() &&
                         hospital.patientRoomData.size() == distinct.size();
    // Numbers and data are dropped together, since a partial set could not be matched up.
    if (!isWhole) {
        hospital.patientRoomNumbers.clear();
        hospital.patientRoomData.clear();
    } else if (!distinct.contains(hospital.lastEnteredRoom)) {
        hospital.lastEnteredRoom = 0;
    }
    for (PatientWingRoomData& room : hospital.patientRoomData) {
        KeepInRange(room.RoomType, PatientWingRoomType::MOTHER);
        KeepInRange(room.Randomizer, PatientWingRoomData::kFurnishings - 1);
    }
}

}  // namespace

void Repair(SaveFiles& index) {
    // Lengthening adds null headers, which the next line fills, so afterwards each of the five
    // slots has a header. An index with seven loses the last two.
    index.fileData.resize(SaveFiles::kSlotCount);
    FillAbsent(index.fileData);
    if (index.lastFileIndex < 0 || index.lastFileIndex >= SaveFiles::kSlotCount) index.lastFileIndex = -1;
}

void Repair(SaveData& slot) {
    KeepInRange(slot.location.orientation, kLastOrientation);
    KeepInRange(slot.previousLocation.orientation, kLastOrientation);
    TrimToShorter(slot.inventory.ids, slot.inventory.itemsToZoom);
    // These three pairings have to precede the loops below, which dereference each record.
    PairUp(slot.tileIds, slot.tiles);
    PairUp(slot.itemIds, slot.items);
    PairUp(slot.containerIds, slot.containers);
    for (const auto& tile : slot.tiles) RepairTile(*tile);
    for (const auto& item : slot.items) RepairItem(*item);
    for (const auto& container : slot.containers) KeepInRange(container->orientation, kLastOrientation);
    RepairHouse(slot.house);
    RepairSuburbs(slot.suburbs);
    RepairApartments(slot.apartments);
    RepairHospital(slot.hospital);
}

}  // namespace game
