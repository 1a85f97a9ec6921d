#pragma once

#include <map>

#include "core/save/AreaRecords.h"

namespace game {

struct SaveData;

/// What lies behind each door of the patient wing: six floors of ten rooms, furnished anew for each game. The table is
/// made once for a save, kept in it, and read back from it after a restart.
class PatientWingRooms : public Component {
public:
    using Table = std::map<int, PatientWingRoomData>;

    static constexpr int Floors = SaveDataHospital::kWingFloors;
    static constexpr int RoomsPerFloor = SaveDataHospital::kWingHallwayTiles * 2;
    static constexpr int MothersRoom = 510;
    static const std::vector<int> LadderUpRooms;
    static const std::vector<int> LadderDownRooms;

    static void Describe(Type<PatientWingRooms>& type) { type.Base<Component>(); }

    /// The table of the loaded save. It is read from the save, or made and written into it, the first time it is asked
    /// for after another save has been loaded or started.
    static const Table& Rooms();
    static void LoadRooms();
    static void GenerateRooms();

    /// A room's number names a floor and a place on it: 1 to 10 on floor 0, 101 to 110 on floor 1, and so on.
    static bool IsRoomNumber(int number);
    /// The save's table keeps that numbering, lists every room once, and puts the mother and the ladders where they
    /// belong.
    static bool IsValid(const SaveDataHospital& hospital);
    /// The record that a new table gives that room, with the variant of an ordinary one left to `randomizer`.
    static PatientWingRoomData RoomFor(int number, int randomizer);

private:
    static std::optional<Table> _rooms;
    /// The save that `_rooms` belongs to.
    static std::weak_ptr<SaveData> _owner;
};

}  // namespace game
