#include "engine/storage/Settings.h"
#include "items/inventory/Inventory.h"
#include "survival/SurvivalTest.h"
#include "ui/UIManager.h"

namespace game {
namespace {

struct Damage {
    std::string name, file, text;
    /// It cannot be read at all, so it must be kept.
    bool isUnreadable = false;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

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
    {"IndexCutShort", "SaveFiles.dat", R"({"lastFileIndex": 0, "fileD)", true},
    {"IndexWithAbsurdSlot", "SaveFiles.dat", R"({"lastFileIndex": 2147483647, "fileData": [null, {}]})"},
    {"IndexWithAPath", "SaveFiles.dat", R"({"lastFileIndex": 0, "fileData": [{"fileName": "../outside"}]})"},
    {"PreferencesWronglyTyped", "preferences.json", R"({"ints": {"TimesPlayed": "often"}})", true},
    {"PreferencesWithAbsurdValues", "preferences.json",
     R"({"ints": {"TimesPlayed": 2147483647}, "floats": {"MusicVolume": -3e38, "TIME_SPENT_IN_GAME": 3e38},
         "strings": {"DATE_LAST_LOCAL_SAVE": "9999-99-99"}})"},
    {"SlotSnapshotCutShort", "cloud/VOD_CLOUD_SAVE", R"({"isStarted": tr)", true},
    {"IndexSnapshotWronglyTyped", "cloud/VOD_CLOUD_FILES", R"({"fileData": 5})", true},
};

class DamagedFiles : public SurvivalTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedFiles, TheGameStartsAndSavesAndKeepsWhatItCannotRead) {
    const Damage& damage = GetParam();
    Put(damage.file, damage.text);
    engine::Settings::Current().cloudFolder = DataDir() / "cloud";
    ASSERT_NO_FATAL_FAILURE(Launch());
    Frame::Shutdown();

    EXPECT_THAT(Contents(kSlot), testing::HasSubstr(R"("world":"HouseNew-1-room")"));
    EXPECT_EQ(Contents(damage.file + ".damaged"), damage.isUnreadable ? damage.text : "");
    EXPECT_FALSE(Files::Exists(DataDir() / "../outside.dat"));
}

INSTANTIATE_TEST_SUITE_P(, DamagedFiles, testing::ValuesIn(kDamages), testing::PrintToStringParamName());

TEST_F(SurvivalTest, ItemsThatCannotBeHeldAreDropped) {
    Put(kSlot, R"({"isStarted": true, "location": {"world": "HouseNew-1-room"}, "house": {"hasTutorialStarted": true},
                   "inventory": {"ids": [7, 25109, 25109, -1], "itemsToZoom": [1, 2, 3, 4]}})");
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_THAT(UIManager::Instance()->inventory->ItemIds, testing::ElementsAre(kEyepiece));
    EXPECT_THAT(Save().inventory.itemsToZoom, testing::ElementsAre(2));
}

TEST_F(SurvivalTest, ALostIndexIsRebuiltFromTheSlotsAndContinueTakesTheNewest) {
    Put("SaveData3.dat", Contents(kSlot));
    Put("SaveData4.dat", R"({"isStarted": false})");
    const auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(DataDir() / kSlot, now - std::chrono::hours(2));
    std::filesystem::last_write_time(DataDir() / "SaveData3.dat", now - std::chrono::hours(1));
    ASSERT_TRUE(Files::Remove(DataDir() / kIndex));

    Scenes::Load(0);
    ASSERT_TRUE(StepUntil([] { return Shows("Continue"); }));
    EXPECT_EQ(SaveManager::Instance()->CurrentSaveFileIndex(), 3);
    EXPECT_EQ(SaveManager::Instance()->GetSaveFileCount(), 2);
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_THAT(Save().inventory.ids, testing::ElementsAre(kEyepiece));
    Frame::Shutdown();
    EXPECT_THAT(Contents(kIndex), testing::HasSubstr(R"("lastFileIndex":3)"));
}

}  // namespace
}  // namespace game
