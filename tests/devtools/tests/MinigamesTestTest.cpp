#include "devtools/tests/MinigameTest.h"
#include "devtools/tests/MinigamesTestBehaviour.h"
#include "devtools/tests/SelfTestFixture.h"
#include "engine/storage/Json.h"
#include "minigames/Minigame.h"
#include "minigames/Minigames.h"

namespace game {

/// A tester with a fault in it.
class FailingTest : public MinigameTest {
public:
    static void Describe(Type<FailingTest>& type) { type.Base<MinigameTest>(); }
    void Test() override {
        Log::Error("The tester has failed");
        StartRoutine(CloseOpenPuzzle(ClosingMinigameTest::kClosingPatience));
    }
};

REGISTER_COMPONENT(FailingTest);

namespace {

using testing::HasSubstr;
using testing::Not;

class MinigamesTestTest : public SelfTestFixture {
protected:
    static MinigamesTestBehaviour& Test() { return dynamic_cast<MinigamesTestBehaviour&>(Find("Minigames")); }
    static Minigames& Puzzles() { return *Minigames::Instance(); }
    /// Only the first `count` of the registry are tested.
    static void TestOnly(int count) { Puzzles().count = count; }
    /// The tester of that puzzle fails.
    static void Seed(int puzzle) { Test().testers.at(puzzle) = &SceneObject::Create("Faulty").Add<FailingTest>(); }
};

TEST_F(MinigamesTestTest, PlaysEveryPuzzleOnItsOwnTileAndGivesTheSaveBack) {
    Start();
    const std::string before = Json::Write(Save());
    EXPECT_EQ(Play("Minigames"), 0);
    EXPECT_THAT(Test().log, HasSubstr("The script didn't find any errors\n"));
    for (const Ref<Minigame> puzzle : Puzzles().minigames)
        EXPECT_THAT(heard, HasSubstr("opens " + puzzle->Object().Name()));
    EXPECT_THAT(heard, HasSubstr("Succesfully reported achievement")) << "the globes were solved";
    EXPECT_FALSE(Puzzles().MinigameOpened);
    EXPECT_EQ(Json::Write(Save()), before);
}

TEST_F(MinigamesTestTest, ASeededFaultFailsTheRunAndEveryLaterErrorIsReportedToo) {
    Start();
    TestOnly(2);
    Seed(0);
    Seed(1);
    EXPECT_EQ(Play("Minigames"), 1);
    const std::string& log = Test().log;
    EXPECT_THAT(log, HasSubstr("The tester has failed\n"));
    EXPECT_THAT(log, HasSubstr("A problem happened while testing the minigame : Telescope\n"));
    EXPECT_THAT(log, HasSubstr("A problem happened while testing the minigame : Globe\n"));
    EXPECT_THAT(log, HasSubstr("The script found 2 errors\n"));
    EXPECT_THAT(log, Not(HasSubstr("didn't find any errors")));
    EXPECT_EQ(TakeErrors(), "The tester has failed\nThe tester has failed\n");
}

TEST_F(MinigamesTestTest, TheControlBoxIsPlayedAtRandomAndThenSolved) {
    Start();
    for (const Ref<Minigame> puzzle : Puzzles().minigames) {
        if (puzzle->Object().Name() != "BasementControlBox") puzzle->tileId = 0;
    }
    EXPECT_EQ(Play("Minigames", 120), 0);
    EXPECT_THAT(heard, HasSubstr("opens BasementControlBox"));
    // Solved in the dark, without the light's clue, it earns the achievement for that.
    EXPECT_THAT(heard, HasSubstr("Succesfully reported achievement"));
    EXPECT_FALSE(Puzzles().MinigameOpened) << "it closed itself once solved";
}

TEST_F(MinigamesTestTest, APuzzleWhoseItemIsNotFoundIsReported) {
    Start();
    TestOnly(1);
    Puzzles().minigames.at(0)->itemId = 25399;
    EXPECT_EQ(Play("Minigames"), 1);
    EXPECT_THAT(Test().log, HasSubstr("The puzzle Telescope was skipped: its item 25399 is not on tile 253\n"));
    EXPECT_THAT(Test().log, HasSubstr("A problem happened while testing the minigame : Telescope\n"));
    EXPECT_THAT(TakeErrors(), HasSubstr("was skipped"));
}

}  // namespace
}  // namespace game
