/*
 * Takes games through saving and loading: slots in memory, the index and slot files, the stored
 * date of the last save and a cloud folder. Launch starts the managers, and EnterGame adds the
 * utility manager without which saving is refused. PlayAndSave and LoadedBones then write and read
 * a slot whose number of dog bones tells one game from another. The cloud answers some frames
 * later, so tests step before they check. A change of device swaps the data folder and keeps the
 * cloud folder.
 */
#include "core/CoreTest.h"
#include "core/localization/Language.h"
#include "core/save/SaveStorage.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class SaveManagerTest : public CoreTest {
protected:
    static void Put(const fs::path& path, const std::string& text) { ASSERT_TRUE(Files::Write(path, text)); }

    /// A game that can be told from others by its number of dog bones.
    static void PlayAndSave(int slot, int bones) {
        // The utility manager is built just once per run, so a test can save several games in a
        // row.
        if (!UtilityManager::Instance()) EnterGame();
        Saves().ReplaceSave(slot);
        Saves().Slot().suburbs.dogBonesAdded = bones;
        Saves().Save();
        // The steps give the cloud time to take the save before the test goes on or changes the
        // device.
        Step(kAnswerFrames);
    }

    static int LoadedBones(int slot) {
        bool isLoaded = false;
        Saves().LoadSave(slot, [&] { isLoaded = true; });
        // The answer may have to come from the cloud, so the slot is read after the callback and
        // not right after the call. The limit makes a load that never answers fail here.
        EXPECT_TRUE(StepUntil([&] { return isLoaded; }, 1));
        return Saves().Slot().suburbs.dogBonesAdded;
    }
};

TEST_F(SaveManagerTest, ANewGameReachesTheDiskOnlyFromTheGameScene) {
    Launch();
    EXPECT_EQ(Saves().GetSaveFileCount(), 0);
    EXPECT_EQ(Saves().GetLastSave(), nullptr);

    // ReplaceSave tries to save at once, which is refused without a utility manager: the new game
    // exists in memory and not on the disk.
    Saves().ReplaceSave(2);
    EXPECT_THAT(TakeWarnings(), HasSubstr("Saving now wouldn't be wise!"));
    EXPECT_FALSE(fs::exists(DataDir() / "SaveData2.dat"));

    EnterGame();
    Saves().GetTileById(251, true)->visitCount = 3;
    Saves().Save();
    Relaunch();
    // One save is enough to bring all five headers into the index, although just slot 2 was used.
    EXPECT_EQ(Saves().GetSaveFileCount(), 5);
    EXPECT_EQ(Saves().GetLastSave()->fileName, "SaveData2");
    EXPECT_EQ(Saves().GetLastSave()->location, "In Menu");
    // An index outside the list gives the first header.
    EXPECT_EQ(Saves().GetSaveFileByIndex(7), Saves().GetSaveFileByIndex(0));
    Saves().LoadLastSave();
    EXPECT_EQ(Saves().GetTileById(251, false)->visitCount, 3);
}

TEST_F(SaveManagerTest, AMarkedAnimationOrPreviewModeHoldsSavingBack) {
    Launch();
    UtilityManager& utility = EnterGame();
    utility.MarkAnimationAsActive(7);
    // Marks do not add up. The single MarkAnimationAsInactive below undoes both, or the last save
    // of this test would still be refused.
    utility.MarkAnimationAsActive(7);
    Saves().ReplaceSave(0);
    EXPECT_THAT(TakeWarnings(), HasSubstr("wise"));

    utility.MarkAnimationAsInactive(7);
    utility.previewmode = true;
    Saves().Save();
    // Preview mode holds the save back silently, while an active animation gives a warning.
    EXPECT_EQ(TakeWarnings(), "");
    EXPECT_FALSE(fs::exists(DataDir() / "SaveData0.dat"));

    utility.previewmode = false;
    Saves().Save();
    EXPECT_TRUE(fs::exists(DataDir() / "SaveData0.dat"));
}

TEST_F(SaveManagerTest, AHeadersFileNameCannotChooseThePath) {
    Put(DataDir() / "SaveFiles.dat", R"({"lastFileIndex": 0, "fileData": [{"fileName": "elsewhere/x"}]})");
    Launch();
    EnterGame();
    Saves().LoadLastSave();
    Saves().Save();
    // The path follows from the slot number, 0 here, whatever name the header brings along.
    EXPECT_TRUE(fs::exists(DataDir() / "SaveData0.dat"));
    EXPECT_FALSE(fs::exists(DataDir() / "elsewhere"));
}

/// Whether the save point waits for the disk or has the files written while play goes on.
class SaveWayTest : public SaveManagerTest, public testing::WithParamInterface<bool> {
protected:
    static void SaveTheWay(bool inBackground) {
        if (inBackground) {
            Saves().SaveInBackground();
        } else {
            Saves().Save();
        }
    }
};
INSTANTIATE_TEST_SUITE_P(Ways, SaveWayTest, testing::Bool(),
                         [](const auto& way) { return way.param ? "InBackground" : "Waiting"; });

TEST_P(SaveWayTest, AFailedWriteKeepsBothOldFilesAndTheOldDate) {
    Launch();
    PlayAndSave(0, 1);
    const auto index = Files::Read(DataDir() / "SaveFiles.dat");
    const auto slot = Files::Read(DataDir() / "SaveData0.dat");
    Preferences::SetString(SaveManager::LAST_LOCAL_SAVE_DATE_ID, "earlier");
    const fs::path cloud = DataDir() / "cloud";
    fs::create_directory(cloud);
    // The cloud folder is set after the first save, so it starts out empty. Finding it empty at
    // the end shows that a save which fails on the disk is not sent on.
    engine::Settings::Current().cloudFolder = cloud;
    // A folder with something in it, standing where the new slot file is to be written, makes that
    // write fail.
    fs::create_directories(DataDir() / "SaveData0.dat.new" / "in the way");

    // Header and slot are both changed, so a write that got through by mistake would make the
    // files differ from the copies read above.
    Saves().currentFileData->isCompleted = true;
    Saves().currentFileData->dateLastSave = "before the failure";
    Saves().Slot().isStarted = true;
    SaveTheWay(GetParam());
    // Whatever reads the files waits for the write, and the frame after it hears how it went.
    EXPECT_EQ(SaveStorage::ReadIndex()->lastFileIndex, 0);
    Step(kAnswerFrames);
    EXPECT_THAT(TakeErrors(), HasSubstr("could not be saved"));
    EXPECT_EQ(Files::Read(DataDir() / "SaveFiles.dat"), index);
    EXPECT_EQ(Files::Read(DataDir() / "SaveData0.dat"), slot);
    EXPECT_EQ(Preferences::GetString(SaveManager::LAST_LOCAL_SAVE_DATE_ID), "earlier");
    EXPECT_EQ(Saves().currentFileData->dateLastSave, "before the failure");
    EXPECT_TRUE(fs::is_empty(cloud));
}

TEST_P(SaveWayTest, TheFilesHoldWhatWasTrueAtTheSavePointAndTheDateFollowsThem) {
    Launch();
    PlayAndSave(0, 1);
    Saves().Slot().suburbs.dogBonesAdded = 2;
    SaveTheWay(GetParam());
    // What changes after the save point waits for the next one.
    Saves().Slot().suburbs.dogBonesAdded = 0;
    // Memory already holds 0 bones, so reading 2 shows that the files were written from the state
    // at the save point, in the background as well.
    EXPECT_EQ(SaveStorage::ReadSlot(0)->suburbs.dogBonesAdded, 2);
    Step(1);
    EXPECT_EQ(Preferences::GetString(SaveManager::LAST_LOCAL_SAVE_DATE_ID), Saves().currentFileData->dateLastSave);

    // Even a save that follows at once comes after it on the disk.
    SaveTheWay(GetParam());
    Saves().Slot().suburbs.dogBonesAdded = 1;
    SaveTheWay(!GetParam());
    EXPECT_EQ(SaveStorage::ReadSlot(0)->suburbs.dogBonesAdded, 1);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(SaveManagerTest, DamagedFilesAreKeptAsideAndPlayGoesOn) {
    Put(DataDir() / "SaveFiles.dat", "{ damaged index");
    Put(DataDir() / "SaveData0.dat", "{ damaged slot");
    Launch();
    EXPECT_THAT(TakeWarnings(), HasSubstr("Problem loading savefiles: "));
    EnterGame();
    Saves().LoadSave(0);
    // A damaged slot loads as a game that has not been started, and saving after that goes
    // through.
    EXPECT_FALSE(Saves().Slot().isStarted);
    Saves().Save();

    // The test does not depend on the names the damaged files are kept under; it gathers the
    // contents of whatever is in the folder. An entry that cannot be read counts as empty.
    std::vector<std::string> contents;
    for (const auto& file : fs::directory_iterator(DataDir())) contents.push_back(Files::Read(file).value_or(""));
    EXPECT_THAT(contents, testing::IsSupersetOf({"{ damaged index", "{ damaged slot"}));
}

TEST_F(SaveManagerTest, RecordsAreMadeOnceAndStayParallelToTheirIds) {
    Launch();
    Saves().ReplaceSave(0);
    // Passing false just looks and gives null for an unknown id, while true makes the record.
    // Adding the same id again leaves the one record in place.
    EXPECT_EQ(Saves().GetItemById(25101, false), nullptr);
    const auto item = Saves().GetItemById(25101, true);
    Saves().ItemAdd(25101);
    EXPECT_THAT(Saves().Slot().items, ElementsAre(item));

    SaveManager::SetBool(item, 5, true);
    SaveManager::SetBool(item, 6, true);
    SaveManager::SetBool(item, 5, false);
    // Module 5 is changed in place and not added again, so the values still line up with the ids 5
    // and 6.
    EXPECT_THAT(item->boolModules, ElementsAre(false, true));
    EXPECT_EQ(SaveManager::GetTween(item, 5), SaveManager::GetTween(item, 5));
    // Without an item the caller still gets a record and need not test for null.
    EXPECT_NE(SaveManager::GetAnimation(nullptr, 5), nullptr);

    Saves().AddContainer(1, 0, 10, 100);
    Saves().AddContainer(2, 0, 20, 200);
    // A second container with id 2 replaces the first, so item 21 and zoom 201 are found below.
    // Removing id 1 must take its id and its record together, and the unknown id 9 is ignored.
    Saves().AddContainer(2, 3, 21, 201);
    Saves().RemoveContainer(1);
    Saves().RemoveContainer(9);
    EXPECT_THAT(Saves().Slot().containerIds, ElementsAre(2));
    EXPECT_EQ(Saves().Slot().containers.at(0)->itemId, 21);
    EXPECT_EQ(Saves().Slot().containers.at(0)->zoomId, 201);
}

TEST_F(SaveManagerTest, ASecondGameTellsItsStoriesAgain) {
    Launch();
    const auto text = Language::GetItem("Rate Us.title");
    // The text item belongs to the language and not to the slot, so its count would carry over
    // into another game unless starting and loading both reset it.
    text->showAmount = 1;
    Saves().ReplaceSave(0);
    EXPECT_EQ(text->showAmount, 0);
    text->showAmount = 1;
    Saves().LoadSave(1);
    EXPECT_EQ(text->showAmount, 0);
}

TEST_F(SaveManagerTest, ASignInThatAnswersLateLeavesTheStartedGameItsSlot) {
    Launch();
    Saves().ReplaceSave(3);
    ServicesManager::Instance()->SignIn();
    Step(kAnswerFrames);
    // The sign-in answers when slot 3 is already being played. The index it brings must not move
    // the game to another slot, and the current header has to remain the same object as the one in
    // the list.
    EXPECT_EQ(Saves().CurrentSaveFileIndex(), 3);
    EXPECT_EQ(Saves().GetLastSave(), Saves().currentFileData);
}

TEST_F(SaveManagerTest, SigningOutLastsUntilThePlayerSignsInAgain) {
    Launch();
    EXPECT_TRUE(ServicesManager::Instance()->IsSignedIn());
    ServicesManager::Instance()->SignOut();
    // The preferences must be on disk before the relaunch, since the new run can know of the
    // sign-out only from what was stored.
    Preferences::Save();
    Relaunch();
    EXPECT_FALSE(ServicesManager::Instance()->IsSignedIn());
}

class CloudSaveTest : public SaveManagerTest {
protected:
    CloudSaveTest() {
        // The member is initialised before the constructor body runs, although it is declared at
        // the end of the class.
        fs::create_directory(cloud);
        engine::Settings::Current().cloudFolder = cloud;
    }

    void SwitchToDevice(const std::string& name) {
        // The order matters: the preferences are written while the old device's folder is still in
        // use, and the managers start again only after the folder has changed.
        Preferences::Save();
        Frame::Shutdown();
        Folders::UseSingle(DataDir() / name);
        Launch();
    }

    // A positive age moves the files into the past, a negative one makes them newer.
    void AgeCloud(std::chrono::hours age) {
        for (const auto& file : fs::directory_iterator(cloud)) fs::last_write_time(file, file.last_write_time() - age);
    }

    const fs::path cloud = DataDir() / "cloud";
};

TEST_F(CloudSaveTest, AGameIsContinuedOnAnotherDeviceInSlotZero) {
    SwitchToDevice("desk");
    PlayAndSave(3, 1);
    Saves().currentFileData->location = "Küche";
    Saves().SaveToCloud();
    Step(kAnswerFrames);

    SwitchToDevice("laptop");
    // The letter outside ASCII comes back from the cloud as a single question mark.
    EXPECT_EQ(Saves().GetLastSave()->location, "K?che");
    EXPECT_EQ(LoadedBones(3), 1);
    // Slot 3 was asked for, but the game from the cloud is placed in slot 0, and the header's file
    // name follows.
    EXPECT_EQ(Saves().CurrentSaveFileIndex(), 0);
    EXPECT_EQ(Saves().currentFileData->fileName, "SaveData0");
}

TEST_F(CloudSaveTest, TheNewerCopyWinsInAnyTimeZone) {
    // The sign in such a zone counts westward, so the first zone is eleven hours ahead of UTC and
    // the second eleven behind. Mixing local time with UTC would shift a date by far more than the
    // one or two hours used below and give the wrong winner in one of them.
    for (const char* zone : {"EAST-11", "WEST+11"}) {
        SCOPED_TRACE(zone);
        setenv("TZ", zone, 1);
        tzset();
        SwitchToDevice("desk");
        PlayAndSave(0, 1);
        SwitchToDevice("laptop");
        PlayAndSave(0, 2);

        SwitchToDevice("desk");
        // The cloud holds the laptop's game with 2 bones, now an hour newer. Ageing it by two
        // hours puts it an hour behind the desk's own file, which still has 1 because loading did
        // not write over it.
        AgeCloud(std::chrono::hours(-1));
        EXPECT_EQ(LoadedBones(0), 2);
        AgeCloud(std::chrono::hours(2));
        // Earlier warnings are taken away so that the check below sees those of the second load
        // alone.
        TakeWarnings();
        EXPECT_EQ(LoadedBones(0), 1);
        EXPECT_THAT(TakeWarnings(), HasSubstr("A newer local file has been found on this device."));
    }
    unsetenv("TZ");
    tzset();
}

TEST_F(CloudSaveTest, AnUnusableSnapshotOrDateMeansTheLocalFiles) {
    Launch();
    PlayAndSave(0, 1);
    const fs::path snapshot = cloud / SaveManager::CLOUD_ID_SAVEDATA;
    // Without a local date a usable cloud copy wins, as the 2 further down shows. Getting 1 in the
    // loop is therefore due to the unusable text.
    Preferences::Delete(SaveManager::LAST_LOCAL_SAVE_DATE_ID);
    for (const char* text : {"", "{ damaged"}) {
        Put(snapshot, text);
        EXPECT_EQ(LoadedBones(0), 1) << text;
    }

    Put(snapshot, R"({"suburbs": {"dogBonesAdded": 2}})");
    EXPECT_EQ(LoadedBones(0), 2);
    Preferences::SetString(SaveManager::LAST_LOCAL_SAVE_DATE_ID, "last Tuesday");
    // A date that cannot be read is not treated like a missing one: the local file wins, although
    // the snapshot is still usable.
    EXPECT_EQ(LoadedBones(0), 1);
}

TEST_F(CloudSaveTest, AReadThatAnswersLateDoesNotReplaceANewGame) {
    SwitchToDevice("desk");
    PlayAndSave(0, 1);
    SwitchToDevice("laptop");
    Saves().OpenSaveFiles();
    // No frame passes between this load and the new game, so the cloud's answer arrives when slot
    // 2 is already in use. Its 1 bone must not appear there.
    Saves().LoadSave(0);
    Saves().ReplaceSave(2);
    Step(kAnswerFrames);
    EXPECT_EQ(Saves().Slot().suburbs.dogBonesAdded, 0);
    EXPECT_EQ(Saves().CurrentSaveFileIndex(), 2);
    EXPECT_EQ(Saves().GetLastSave(), Saves().currentFileData);
}

}  // namespace
}  // namespace game
