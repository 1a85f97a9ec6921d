/*
 * Runs the developer test behaviours inside the started game and checks what they log, what result
 * they return and what state they leave behind. Every test calls Start first and finds its
 * behaviour by name, mostly to read the log after a run. A result of 0 stands for a run without
 * errors, 1 for a failed one. Two tests go around Play: one passes its own step function to raise
 * an error midway, the other activates a behaviour directly.
 */
#include <regex>

#include "core/SceneNames.h"
#include "core/save/SaveStorage.h"
#include "devtools/tests/MinigamesTestBehaviour.h"
#include "devtools/tests/PerfTestBehaviour.h"
#include "devtools/tests/SelfTestFixture.h"
#include "devtools/tests/TilesTestBehaviour.h"
#include "engine/storage/Json.h"
#include "minigames/Minigames.h"

namespace game {
namespace {

using testing::HasSubstr;

class TileTestsTest : public SelfTestFixture {
protected:
    // The cast to a reference throws std::bad_cast for a behaviour of another kind, so a wrong
    // name can't end in a null pointer.
    static TilesTestBehaviour& Tiles(const std::string& name) { return dynamic_cast<TilesTestBehaviour&>(Find(name)); }
};

TEST_F(TileTestsTest, TapsEverythingEverywhereAndGivesTheGameBackAsItWas) {
    Start();
    Ui().inventory->Add(20208, 0, /*doSave=*/true);
    Save().house.grabbedGlobeKey = true;
    SaveManager::Instance()->Save();
    const std::string before = Json::Write(Save());
    // Read after the explicit Save, so memory and slot file both hold the new item and the key
    // before the test starts tapping.
    const std::optional<std::string> onDisk = Files::Read(SaveStorage::SlotPath(0));
    ASSERT_TRUE(onDisk);

    EXPECT_EQ(Play("Click"), 0);
    const TilesTestBehaviour& test = Tiles("Click");
    EXPECT_THAT(test.log, HasSubstr("The test didn't find any errors"));
    // The far worlds were not loaded at the start, and their tiles are named all the same.
    EXPECT_THAT(test.log, HasSubstr("\nJetty\n"));
    EXPECT_THAT(test.log, HasSubstr("\nLamp\n"));
    // Comparing the optionals also catches a file that was deleted.
    EXPECT_EQ(Files::Read(SaveStorage::SlotPath(0)), onDisk) << "nothing was saved meanwhile";
    EXPECT_EQ(Json::Write(Save()), before);
    EXPECT_FALSE(Ui().cutsceneIsPlaying || Ui().invisibleCutsceneIsPlaying);
    EXPECT_FALSE(Minigames::Instance()->MinigameOpened || Minigames::Instance()->MinigameActive);
    EXPECT_FALSE(SaveManager::Instance()->savingSuspended);
}

TEST_F(TileTestsTest, CountsTheFrameRateOfEachTileOverItsOwnPeriod) {
    Start();
    EXPECT_EQ(Play("Performance"), 0);
    const TilesTestBehaviour& test = Tiles("Performance");
    const std::regex line(R"((\w+) : ([0-9.]+) FPS)");
    int lines = 0;
    for (std::sregex_iterator match(test.log.begin(), test.log.end(), line), end; match != end; ++match, ++lines) {
        EXPECT_NEAR(std::stof((*match)[2]), 1 / kFrameTime, 1) << (*match)[1];
    }
    // An id of -1 marks a coordinate without a tile, which gets no line in the log.
    EXPECT_EQ(lines, std::ranges::count_if(test.tileIds, [](int id) { return id != -1; }));
    EXPECT_THAT(test.log, HasSubstr("BoxRoom : ")) << "which follows a coordinate without a tile";
}

TEST_F(TileTestsTest, AnErrorNamesWhereItHappened) {
    Start();
    const std::pair<const char*, const char*> cases[] = {
        {"Click", "A problem happened while processing the tile : before the first tile\n"},
        {"Minigames", "A problem happened while testing the minigame : none\n"},
    };
    for (const auto& [name, text] : cases) EXPECT_EQ(Find(name).ErrorLog(), text);
}

TEST_F(TileTestsTest, AnErrorEndsATileTestAndFailsIt) {
    Start();
    TestBehaviour& test = Find("Click");
    EXPECT_EQ(PlayTest("Click",
                       [&test] {
                           Step();
                           // IsEnding keeps the error to a single report: index could stay at 3
                           // while the test winds down, and TakeErrors expects the text once.
                           if (test.index == 3 && !test.IsEnding()) Log::Error("Something broke");
                           return !Application::IsQuitting();
                       }),
              1);
    EXPECT_THAT(test.log, HasSubstr("ERROR : \nLast Click on : "));
    EXPECT_THAT(test.log, HasSubstr("Something broke\n"));
    // The error came while the third tile of the world data was being tapped.
    const std::string third = dynamic_cast<TilesTestBehaviour&>(test).tileNames.at(2);
    // By then index has already moved on, so index 3 goes with the name at position 2.
    EXPECT_THAT(test.log, HasSubstr("A problem happened while processing the tile : " + third + "\n"));
    EXPECT_THAT(test.log, testing::Not(HasSubstr("didn't find any errors")));
    EXPECT_EQ(TakeErrors(), "Something broke\n");
    EXPECT_FALSE(Ui().cutsceneIsPlaying);
}

TEST_F(TileTestsTest, FromTheDeveloperMenuATestEndsInTheMainMenu) {
    Start();
    Find("RenderStats").ActivateTest();
    EXPECT_TRUE(Ui().cutsceneIsPlaying);
    ASSERT_TRUE(StepUntil([] { return Scenes::Find(kGameScene) == nullptr; }, 20));
    EXPECT_NE(Scenes::Find("Menu"), nullptr);
    EXPECT_FALSE(Application::IsQuitting());
}

}  // namespace
}  // namespace game
