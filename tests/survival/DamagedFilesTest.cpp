/*
 * Starts the game on save files that are cut short, wrongly typed or full of absurd values, and
 * checks what it leaves on disk. A parameterized test takes one row of a table at a time: it
 * writes the row's file over the sound set that SurvivalTest's SetUp made, launches, shuts down,
 * and reads the files back. The files can only be compared after the shutdown, which makes the
 * last save. Two further tests cover readable files whose contents disagree: an inventory with
 * items that cannot be held, and slots without their index.
 */
#include <fmt/ranges.h>

#include "engine/storage/Settings.h"
#include "items/inventory/Inventory.h"
#include "survival/SurvivalTest.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// One row of the table below. Rows are filled by position, so the order of the fields matters, and
// trailing fields left out keep the defaults given here.
struct Damage {
    std::string name, file, text;
    /// It cannot be read at all, so it must be kept.
    bool isUnreadable = false;
    /// Where the game goes on: a slot that cannot be read gives way to a new game.
    std::string world = "HouseNew-1-room";
    /// What the next save holds in place of the absurd values.
    std::string repaired;
};

/// A slot of a game under way in that place, with its act's record.
std::string SlotIn(const std::string& location, const std::string& area, const std::string& record) {
    // The location and the record are pasted in as raw JSON, so the caller brings their braces and
    // quotes. Doubled braces are fmt's escape for single ones.
    return fmt::format(R"({{"isStarted": true, "location": {}, "house": {{"hasTutorialStarted": true}}, "{}": {}}})",
                       location, area, record);
}

// These strings must stand above kDamages, whose rows copy them while it is initialized: within
// one file that runs from top to bottom, and a string further down would not exist yet.
const std::string kWing = R"({"world": "Hosp-patientwing", "coord": {"x": 0, "y": -1}})";
const std::string kLift = R"({"world": "App-elevator"})";
const std::string kStreet = R"({"world": "Suburbs-street", "coord": {"x": 0, "y": -1}})";
const std::string kTreehouse = R"({"world": "Treehouse-in", "coord": {"x": 0, "y": -1}})";

/// Sixty distinct room numbers far out of range, every room the mother's.
std::string AbsurdWing() {
    std::vector<int> numbers;
    // Counting down from the largest int keeps the numbers distinct without overflow: 2147483647,
    // 2147483646 and so on to 2147483588.
    for (int room = 0; room < 60; ++room) numbers.push_back(2147483647 - room);
    const std::vector<std::string> rooms(60, R"({"RoomType": 3, "FlipX": true, "Randomizer": 4, "Visited": true})");
    return fmt::format(R"({{"currentFloorPW": 5, "currentTileCoordinatePW": 5, "roomOnDisplay": 999,
                           "patientRoomNumbers": [{}], "patientRoomData": [{}], "lastEnteredRoom": 2147483647}})",
                       fmt::join(numbers, ", "), fmt::join(rooms, ", "));
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Damage. The
// printed name also becomes the end of the test's name, so names must be unique and hold only
// letters, digits and underscores.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// Unreadable rows break the syntax or put a wrong type in a field, and their file must survive as
// a copy. The others parse, and only their values are out of range. In HouseWithAbsurdValues, for
// example, the two entered safe numbers 2147483647 and -1 come back as three zeros, and the safe
// code index as 0.
const Damage kDamages[] = {
    {"SlotCutShort", "SaveData0.dat", R"({"isStarted": true, "location": {"wor)", true},
    {"SlotWronglyTyped", "SaveData0.dat", R"({"isStarted": true, "inventory": {"ids": "all"}})", true},
    {"SlotNestedWithoutEnd", "SaveData0.dat", std::string(100'000, '['), true},
    {"SlotWithAbsurdValues", "SaveData0.dat",
     R"({"isStarted": true, "location": {"world": "../../x", "coord": {"x": 2147483647}, "orientation": -7},
         "tileIds": [251, 251, -1], "tiles": [{"visitCount": 2147483647, "mnlg": [99], "mnlgShowAmount": [99]}],
         "itemIds": [25101], "items": [{"state": 12345, "intModuleIds": [1, 2], "intModules": [-2147483648]}],
         "containerIds": [1], "containers": [{"itemId": 2147483647, "zoomId": -5}],
         "saveDataMusic": [{"MusicName": "/etc/passwd", "Parameters": [{"Name": "x", "Value": 3e38}]}],
         "house": {"hasTutorialStarted": true, "phase": 99}})"},
    {"HouseWithAbsurdValues", "SaveData0.dat",
     R"({"isStarted": true, "location": {"world": "HouseNew-1-room"},
         "house": {"hasTutorialStarted": true, "phase": -3, "currentSafeCodeIndex": 2147483647,
                   "enteredSafeNumbers": [2147483647, -1], "fridgePadlock": [-9, 2147483647, -9, -9, -9, -9, -9, -9,
                   -9, -9, -9, -9, -9, -9, -9, -9]}})",
     false, "HouseNew-1-room",
     R"("currentSafeCodeIndex":0,"enteredSafeNumbers":[0,0,0],"fridgePadlock":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0])"},
    {"HouseWronglyTyped", "SaveData0.dat",
     R"({"isStarted": true, "house": {"hasTutorialStarted": true, "fridgePadlock": {"open": true}}})", true},
    {"IndexCutShort", "SaveFiles.dat", R"({"lastFileIndex": 0, "fileD)", true},
    {"IndexWithAbsurdSlot", "SaveFiles.dat", R"({"lastFileIndex": 2147483647, "fileData": [null, {}]})"},
    {"IndexWithAPath", "SaveFiles.dat", R"({"lastFileIndex": 0, "fileData": [{"fileName": "../outside"}]})"},
    {"PreferencesWronglyTyped", "preferences.json", R"({"ints": {"TimesPlayed": "often"}})", true},
    {"PreferencesWithAbsurdValues", "preferences.json",
     R"({"ints": {"TimesPlayed": 2147483647}, "floats": {"MusicVolume": -3e38, "TIME_SPENT_IN_GAME": 3e38},
         "strings": {"DATE_LAST_LOCAL_SAVE": "9999-99-99"}})"},
    {"SuburbsWithAbsurdValues", "SaveData0.dat",
     SlotIn(kStreet, "suburbs",
            R"({"dogBonesAdded": 2147483647, "schoolPadlock": [99, -1, 7], "MailboxData": [{"IsCompleted": true,
                "AddedFigurineIds": [2147483647, -1, 31101, 5, 5, 5, 5, 5, 5, 5]}, {}, {}, {}, {}, {}, {}]})"),
     false, "Suburbs-street", R"("dogBonesAdded":0)"},
    {"SuburbsWronglyTyped", "SaveData0.dat", SlotIn(kStreet, "suburbs", R"({"MailboxData": [{"IsCompleted": "yes"}]})"),
     true},
    {"SuburbsCutShort", "SaveData0.dat", SlotIn(kStreet, "suburbs", R"({"MailboxData": [{"Add)").substr(0, 150), true},
    {"ApartmentsWithAbsurdValues", "SaveData0.dat",
     SlotIn(kLift, "apartments",
            R"({"CurrentFloorId": 2147483647, "ScaleModelPiecesAdded": -9, "TreehousePieces": [{"InventoryItemId": 7,
                "IsAdded": true}], "EnteredSignCodeNumbers": [12], "CompletedToyBlockSides": [true],
                "HasSeenToyBlocks": []})"),
     false, "App-elevator"},
    {"ApartmentsWronglyTyped", "SaveData0.dat", SlotIn(kLift, "apartments", R"({"CurrentFloorId": "attic"})"), true},
    {"HospitalWithAbsurdValues", "SaveData0.dat",
     SlotIn(kWing, "hospital",
            R"({"currentFloorPW": 99, "currentTileCoordinatePW": -4, "roomOnDisplay": 100000,
                "capsuleLocationTileId": 2147483647, "patientRoomNumbers": [1, 1, 1],
                "patientRoomData": [{"RoomType": 77, "Randomizer": -3}], "lastEnteredRoom": 5})"),
     false, "Hosp-patientwing"},
    {"HospitalWithAnAbsurdWing", "SaveData0.dat", SlotIn(kWing, "hospital", AbsurdWing()), false, "Hosp-patientwing"},
    {"HospitalWronglyTyped", "SaveData0.dat", SlotIn(kWing, "hospital", R"({"patientRoomData": [7]})"), true},
    {"TreehouseWronglyTyped", "SaveData0.dat", SlotIn(kTreehouse, "treehouse", R"({"usedTelescope": 2})"), true},
    // A place that the worlds lack is the start tile's.
    {"TreehouseInAnAbsurdPlace", "SaveData0.dat",
     SlotIn(R"({"world": "Treehouse-in", "coord": {"x": -2147483648, "y": 2147483647}, "orientation": 3})", "treehouse",
            "{}")},
    {"SlotSnapshotCutShort", "cloud/VOD_CLOUD_SAVE", R"({"isStarted": tr)", true},
    {"IndexSnapshotWronglyTyped", "cloud/VOD_CLOUD_FILES", R"({"fileData": 5})", true},
};

class DamagedFiles : public SurvivalTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedFiles, TheGameStartsAndSavesAndKeepsWhatItCannotRead) {
    const Damage& damage = GetParam();
    // Replaces one file only. For the rows under "cloud/" the local index and slot stay sound, so
    // the game is expected to go on in their room.
    Put(damage.file, damage.text);
    // Must be set before the launch, so that the game starts with the snapshots' folder in place.
    engine::Settings::Current().cloudFolder = DataDir() / "cloud";
    ASSERT_NO_FATAL_FAILURE(Launch());
    Frame::Shutdown();

    // The quoted text has no space after the colon, as the game's own writer leaves none. The
    // damaged input has one, so an untouched file would not match.
    EXPECT_THAT(Contents(kSlot), testing::HasSubstr(fmt::format(R"("world":"{}")", damage.world)));
    // A row without repaired text passes here, since every string contains the empty one.
    EXPECT_THAT(Contents(kSlot), testing::HasSubstr(damage.repaired));
    // Contents gives an empty string for a file that does not exist, so a readable row expects no
    // copy, while an unreadable one expects its text back byte for byte.
    EXPECT_EQ(Contents(damage.file + ".damaged"), damage.isUnreadable ? damage.text : "");
    // Only the row whose index names "../outside" could put a file there, but the check costs
    // nothing for the rest.
    EXPECT_FALSE(Files::Exists(DataDir() / "../outside.dat"));
}

INSTANTIATE_TEST_SUITE_P(, DamagedFiles, testing::ValuesIn(kDamages), testing::PrintToStringParamName());

// Ids and zooms are parallel lists, so dropping an item must drop the zoom at the same position.
// Of the ids 7, 25109, 25109 and -1 only the first 25109 stays, and with it the second zoom, 2.
// Filtering one list alone would pair the eyepiece with 1.
TEST_F(SurvivalTest, ItemsThatCannotBeHeldAreDropped) {
    Put(kSlot, R"({"isStarted": true, "location": {"world": "HouseNew-1-room"}, "house": {"hasTutorialStarted": true},
                   "inventory": {"ids": [7, 25109, 25109, -1], "itemsToZoom": [1, 2, 3, 4]}})");
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_THAT(UIManager::Instance()->inventory->ItemIds, testing::ElementsAre(kEyepiece));
    EXPECT_THAT(Save().inventory.itemsToZoom, testing::ElementsAre(2));
}

TEST_F(SurvivalTest, ALostIndexIsRebuiltFromTheSlotsAndContinueTakesTheNewest) {
    Put("SaveData3.dat", Contents(kSlot));
    // Left with the newest file time of the three, this slot would win if time alone decided. As
    // its game never started, it is neither continued nor counted.
    Put("SaveData4.dat", R"({"isStarted": false})");
    const auto now = std::filesystem::file_time_type::clock::now();
    // The files were written moments apart, so their times are set an hour apart to make the order
    // certain.
    std::filesystem::last_write_time(DataDir() / kSlot, now - std::chrono::hours(2));
    std::filesystem::last_write_time(DataDir() / "SaveData3.dat", now - std::chrono::hours(1));
    ASSERT_TRUE(Files::Remove(DataDir() / kIndex));

    Scenes::Load(0);
    ASSERT_TRUE(StepUntil([] { return Shows("Continue"); }));
    // Checked at the menu, before Launch enters a game: slot 3 is the newer of the two started
    // ones.
    EXPECT_EQ(SaveManager::Instance()->CurrentSaveFileIndex(), 3);
    EXPECT_EQ(SaveManager::Instance()->GetSaveFileCount(), 2);
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_THAT(Save().inventory.ids, testing::ElementsAre(kEyepiece));
    Frame::Shutdown();
    // The shutdown must write the index anew, with the slot that was played and not the default 0.
    EXPECT_THAT(Contents(kIndex), testing::HasSubstr(R"("lastFileIndex":3)"));
}

}  // namespace
}  // namespace game
