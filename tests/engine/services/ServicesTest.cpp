/*
 * Tests the player's profile, cloud snapshots, the achievements screen and the rate prompt by
 * running whole frames. Calls to the services are answered through callbacks in a later step or
 * during shutdown, so the helpers step before they look at a result. Frame::Shutdown marks the end
 * of a run, and asking again after it shows what was kept. A plain folder plays the cloud.
 */
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/services/AchievementsScreen.h"
#include "engine/services/Profile.h"
#include "engine/services/RatePrompt.h"
#include "engine/services/Snapshots.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ServicesTest : public EngineTest {
protected:
    void SignIn() {
        Profile::SignIn();
        Step();
    }

    void GoOnline() {
        Settings::Current().cloudFolder = DataDir() / "cloud";
        // An existing folder is no error here, so a test may go online again after a shutdown.
        std::filesystem::create_directory(DataDir() / "cloud");
        SignIn();
    }

    static SnapshotStatus OpenStatus(const std::string& name) {
        // Empty until an answer comes, which no status value could express. The callback writes to
        // this local, so the step has to happen before the function returns; value() throws if no
        // answer came.
        std::optional<SnapshotStatus> result;
        Snapshots::Open(name, [&](SnapshotStatus status, const Snapshot&) { result = status; });
        EXPECT_FALSE(result) << "an answer never comes inside the call";
        Step();
        return result.value();
    }

    static void Click(const std::string& name) {
        StepSeconds(0.5f);
        InputFeed::MovePointer(Vec2(Ref(Scenes::FindObject(name))->Position()));
        // Press and release are both fed before a frame runs, so the click has to survive lasting
        // less than one frame.
        InputFeed::SetButton(MouseButton::Left, true);
        InputFeed::SetButton(MouseButton::Left, false);
        Step(4);
    }
};

TEST_F(ServicesTest, AchievementsNeedSignInNeverGoDownAndOutliveTheRun) {
    std::vector<bool> answers;
    const auto note = [&](bool succeeded) { answers.push_back(succeeded); };
    Profile::ReportProgress("early", 100, note);
    SignIn();
    Profile::ReportProgress("safe", 100, note);
    // A lower figure is accepted and answered with true, yet the progress stays at 100.
    Profile::ReportProgress("safe", 40, note);
    Profile::ReportProgress("", 100, note);
    // No step has run since the last reports, so the shutdown has to deliver the answers still
    // owed.
    Frame::Shutdown();
    EXPECT_THAT(answers, ElementsAre(false, true, true, false));
    EXPECT_FALSE(Profile::IsSignedIn());
    EXPECT_EQ(Profile::Progress("safe"), 100);
    EXPECT_EQ(Profile::Progress("early"), 0);
}

TEST_F(ServicesTest, ADamagedProfileIsSetAside) {
    // The text breaks off inside the array, as a file cut short would. Signing in must still leave
    // a profile that takes new progress.
    ASSERT_TRUE(Files::Write(Folders::Saves() / "profile.json", "{\"achievements\": ["));
    SignIn();
    Profile::ReportProgress("safe", 100);
    EXPECT_THAT(TakeWarnings(), HasSubstr("damaged"));
    EXPECT_EQ(Profile::Progress("safe"), 100);
}

TEST_F(ServicesTest, SnapshotsNeedAProfileAnExistingFolderAndAPlainName) {
    EXPECT_EQ(OpenStatus("SAVE"), SnapshotStatus::AuthenticationError);
    SignIn();
    EXPECT_EQ(OpenStatus("SAVE"), SnapshotStatus::NetworkError);
    GoOnline();
    EXPECT_EQ(OpenStatus("SAVE"), SnapshotStatus::Success);
    // The name would lead out of the cloud folder, so it counts as bad input and not as a missing
    // snapshot.
    EXPECT_EQ(OpenStatus("../SAVE"), SnapshotStatus::BadInputError);
    // Removes a folder only if it is empty, and throws otherwise, so this also shows that opening
    // "SAVE" without a commit wrote nothing there.
    std::filesystem::remove(DataDir() / "cloud");
    EXPECT_EQ(OpenStatus("SAVE"), SnapshotStatus::NetworkError);
}

TEST_F(ServicesTest, ASaveBegunAsTheGameQuitsStillReachesTheCloud) {
    GoOnline();
    // The commit is made from the answer to Open, which comes during the shutdown. The shutdown
    // therefore has to carry out work that its own answers begin.
    Snapshots::Open("SAVE", [](SnapshotStatus, const Snapshot& snapshot) { Snapshots::Commit(snapshot, "bytes", {}); });
    Frame::Shutdown();

    GoOnline();
    std::string read;
    Snapshots::Open("SAVE", [&](SnapshotStatus, const Snapshot& snapshot) {
        // A default time point is the clock's epoch, so anything later shows that the snapshot
        // carries a real time.
        EXPECT_GT(snapshot.lastModified, std::chrono::system_clock::time_point());
        Snapshots::Read(snapshot, [&](SnapshotStatus, const std::string& bytes) { read = bytes; });
    });
    // One step answers Open, and the next answers the Read begun inside that answer.
    Step(2);
    EXPECT_EQ(read, "bytes");
}

TEST_F(ServicesTest, TheAchievementsScreenListsEarnedOnesFirstAndKeepsTheBackKeyToItself) {
    SignIn();
    Profile::ReportProgress("safe", 100);
    AchievementsScreen::Show("Achievements", "Close", {{"cake", "Cake", "Cut it."}, {"safe", "$afe", "Open it."}});
    // "safe" is second in the list but is the one earned, so it takes row 0; its "$" must come
    // through unchanged.
    EXPECT_EQ(Ref(Scenes::FindObject("Name0"))->Require<Text>().text, "$afe");
    Step();
    InputFeed::SetKey(Key::Escape, true);
    Step();
    EXPECT_FALSE(AchievementsScreen::IsShowing());
    // The press that closed the screen is hidden from the game in the same frame, so one key press
    // does not act twice.
    EXPECT_FALSE(Input::WasPressed(Key::Escape));
}

TEST_F(ServicesTest, AnnouncementsTakeTurnsAndLeaveTapsToTheGame) {
    // Both are announced before a frame runs, so the second has to queue. After 4.5 seconds the
    // first has gone and the second shows; after nine both are over.
    AchievementsScreen::Announce("Achievement earned", {"cake", "Cut the Cake", "Cut it."});
    AchievementsScreen::Announce("Achievement earned", {"safe", "Safe as Houses", "Open it."});
    Step();
    EXPECT_EQ(Ref(Scenes::FindObject("Name"))->Require<Text>().text, "Cut the Cake");
    const auto& group = Ref(Scenes::FindObject("Name"))->GetInParents<CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->blocksRaycasts);
    StepSeconds(4.5f);
    ASSERT_TRUE(AchievementsScreen::IsAnnouncing());
    EXPECT_EQ(Ref(Scenes::FindObject("Name"))->Require<Text>().text, "Safe as Houses");
    StepSeconds(4.5f);
    EXPECT_FALSE(AchievementsScreen::IsAnnouncing());
}

TEST_F(ServicesTest, TheRatePromptNeedsAnAddressAndStopsAskingOnceAnswered) {
    RatePrompt::SetUp("", {});
    EXPECT_FALSE(RatePrompt::Show({}));
    // Two launches are demanded and this is the first, so having an address is not enough.
    RatePrompt::SetUp("https://store.example", {.minimumLaunches = 2});
    EXPECT_FALSE(RatePrompt::Show({}));

    std::vector<std::string> opened;
    // Catches the address in a list instead of handing it to the system.
    Application::SetUrlOpener([&](const std::string& url, const auto&) { opened.push_back(url); });
    RatePrompt::SetUp("https://store.example", {});
    for (const std::string button : {"Postpone", "Reject", "Rate"}) {
        // Forgets the previous button's answer, which would otherwise keep the prompt from
        // showing.
        Preferences::DeleteAll();
        ASSERT_TRUE(RatePrompt::Show({}));
        Click(button + "Label");
        EXPECT_FALSE(RatePrompt::IsShowing());
        // Reject and Rate settle the question, so Show refuses; Postpone leaves it open and the
        // prompt comes up again.
        EXPECT_EQ(RatePrompt::Show({}), button == "Postpone") << button;
        // Closes the prompt that the line above brought back, so the next round begins with none
        // showing.
        if (RatePrompt::IsShowing()) Click("PostponeLabel");
    }
    EXPECT_THAT(opened, ElementsAre("https://store.example"));
}

}  // namespace
}  // namespace engine
