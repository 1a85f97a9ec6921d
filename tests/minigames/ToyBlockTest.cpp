/*
 * Plays the toy block, whose four sides each have a peg that draws lines as it steps between
 * points, and checks when a side locks, what a reset clears and what the save brings back. Some
 * tests send moves straight to the pegs with Walk and compare the drawn lines as a string; others
 * use the pointer, to tell a swipe on a peg from a drag that turns the block. The helpers reach
 * the block through the registry's current minigame, so it must have been opened first.
 */
#include "minigames/toyblock/ToyBlock.h"

#include "MinigameSceneTest.h"
#include "core/save/CurrentSave.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "items/inventory/Inventory.h"
#include "items/viewer/ObjectViewer.h"
#include "minigames/toyblock/ToyBlockLine.h"
#include "minigames/toyblock/ToyBlockPeg.h"
#include "minigames/toyblock/ToyBlockPegPoint.h"

namespace game {
namespace {

/// The steps that draw each side's figure from where its peg starts, retracing where a figure branches.
const char* const kFigures[ToyBlock::kSides] = {"LUUDDRRUU", "UULRR", "RRULLURR", "UURDL"};

class ToyBlockTest : public MinigameSceneTest {
protected:
    static ToyBlock& Block() { return *Registry().Current.As<ToyBlock>(); }
    static ToyBlockPeg& PegOf(int side) { return *Block().Pegs.at(side); }
    static std::string PointOf(int side) { return PegOf(side).CurrentPegPoint->Object().Name(); }

    static OrientationType Direction(char step) {
        switch (step) {
            case 'U': return OrientationType::Up;
            case 'R': return OrientationType::Right;
            case 'D': return OrientationType::Down;
            default: return OrientationType::Left;
        }
    }

    /// One step after the other, each to its end.
    static void Walk(int side, const std::string& steps) {
        for (const char step : steps) {
            PegOf(side).MoveToPoint(Direction(step));
            // 0.3 s is 18 frames, enough for a step to end before the next one is given.
            StepSeconds(0.3f);
        }
    }

    /// The lines of that side that are drawn, by their place in the board's list.
    static std::string Drawn(int side) {
        // One character stands for each of the side's lines, in list order, so strings can be
        // compared place by place. A line counts as drawn only when both it and its renderer are
        // enabled.
        std::string drawn;
        for (const auto& line : Block().Lines()) {
            if (line->Side == side) drawn += line->IsEnabled() && line->_lineRenderer->IsEnabled() ? '|' : '.';
        }
        return drawn;
    }

    static Vec2 OnScreen(const SceneObject& object) {
        return Block().frontCamera->WorldToScreenPoint(object.Position());
    }

    static ToyBlock& OpenBlock() { return OpenAndRead<ToyBlock>(kToyBlock); }
};

TEST_F(ToyBlockTest, ASideLocksOnItsFigureAloneAndStaysLocked) {
    Start();
    OpenBlock();
    // The peg starts at P0_21, row 2 and column 1: L leads to P0_20 and UU to P0_00.
    Walk(0, "LUU");
    EXPECT_EQ(PointOf(0), "P0_00");
    Walk(0, "LU");
    EXPECT_EQ(PointOf(0), "P0_00") << "the board ends there";
    Walk(0, "R");
    EXPECT_EQ(Drawn(0), "|...|.||....") << "a superset of nothing yet";
    // With the line from P0_00 to P0_01 these moves make seven lines. The figure has six, and
    // going back over a line does not remove it, so the side must stay open.
    Walk(0, "LDDRRUU");
    EXPECT_FALSE(Block().IsLocked(0)) << "one line too many";

    Block().ResetBlock();
    EXPECT_EQ(Drawn(0), "............");
    EXPECT_EQ(PointOf(0), "P0_21");
    Walk(0, kFigures[0]);
    EXPECT_TRUE(Block().IsLocked(0));
    EXPECT_TRUE(ApartmentsSave().CompletedToyBlockSides.at(0));
    const Vec3 panel = Block().ToyBlockSides.at(0)->LocalPosition();
    EXPECT_LT(panel.z, -0.01f) << "the panel slides out of the front";

    // Side 1 has two lines and no lock here, so the reset wipes it but spares side 0.
    Walk(1, "UU");
    Block().ResetBlock();
    EXPECT_EQ(Drawn(1), "............");
    EXPECT_EQ(Drawn(0), "....||||..||") << "a locked side keeps its lines";

    Restart();
    OpenBlock();
    EXPECT_TRUE(Block().IsLocked(0));
    EXPECT_EQ(Drawn(0), "....||||..||");
    EXPECT_FALSE(Block().IsLocked(1));
}

TEST_F(ToyBlockTest, AResetInTheMiddleOfAStepLeavesThePegAtHome) {
    Start();
    OpenBlock();
    PegOf(2).MoveToPoint(OrientationType::Right);
    // Two frames are a ninth of the 18 that Walk allows for a step, so the peg is still between
    // two points when the reset comes.
    Step(2);
    Block().ResetBlock();
    StepSeconds(0.5f);
    EXPECT_EQ(PointOf(2), "P2_20");
    const Vec3 home = Block().Object().FindBelow("P2_20")->LocalPosition();
    EXPECT_NEAR(glm::distance(Vec2(PegOf(2).Object().LocalPosition()), Vec2(home)), 0, 1e-4f);
    EXPECT_FALSE(PegOf(2).IsUpdating);
    EXPECT_EQ(Drawn(2), "............");
}

TEST_F(ToyBlockTest, ASwipeOnAPegStepsItAndADragElsewhereTurnsTheBlock) {
    Start();
    OpenBlock();
    const float before = Block().ToyBlockTransform->LocalEuler().y;
    Press(Screen::Size() * Vec2(0.5f, 0.15f));
    Slide(Screen::Size() * Vec2(0.75f, 0.15f));
    Release();
    StepSeconds(1);
    EXPECT_GT(std::abs(Block().ToyBlockTransform->LocalEuler().y - before), 10) << "the floor turns the block";

    // The drag above has turned the block, so it is set back to zero before the peg's place on
    // screen is worked out.
    Block().ToyBlockTransform->SetLocalEuler({0, 0, 0});
    Step();
    const Vec2 peg = OnScreen(PegOf(0).Object());
    Press(peg);
    // Screen y grows upwards, so this swipe takes the peg from P0_21 through P0_11 to P0_01 and
    // draws two lines.
    Slide(peg + Vec2(0, Screen::Size().y * 0.15f));
    Release();
    StepSeconds(0.5f);
    EXPECT_EQ(PointOf(0), "P0_01");
    EXPECT_EQ(Drawn(0), "........||..") << "it steps for as long as the finger keeps moving";
    EXPECT_NEAR(Block().ToyBlockTransform->LocalEuler().y, 0, 0.01f) << "a peg's swipe does not turn the block";

    // A short swipe that outlasts a step is still one step: the peg does not run on to the board's end.
    const Vec2 from = OnScreen(PegOf(0).Object());
    // 18 frames of 0.0067 cover about 0.12 of the screen's height in 0.3 s. The swipe goes down
    // because the peg now stands in the top row, with two steps free below it.
    Press(from);
    for (int frame = 1; frame <= 18; ++frame) {
        InputFeed::MovePointer(from - Vec2(0, Screen::Size().y * 0.0067f * static_cast<float>(frame)));
        Step();
    }
    Release();
    StepSeconds(0.5f);
    EXPECT_EQ(PointOf(0), "P0_11");
}

TEST_F(ToyBlockTest, AllFourSidesOpenTheCompartmentOnTheNote) {
    Start();
    OpenBlock();
    for (int side = 0; side < ToyBlock::kSides; ++side) Walk(side, kFigures[side]);
    EXPECT_TRUE(ApartmentsSave().CompletedToyBlock);
    EXPECT_TRUE(IsEarned("by-heart")) << "no clue block was seen";
    StepSeconds(2.5f);
    const Ref<SceneObject> note = Block().DezuzasHint;
    ASSERT_TRUE(note->IsActive());

    Tap(OnScreen(*note));
    StepSeconds(2);
    EXPECT_TRUE(UIManager::Instance()->inventory->IsInInventory(52811));
    EXPECT_TRUE(ApartmentsSave().HasTakenToyBlockNote);
    EXPECT_FALSE(Registry().MinigameOpened);
    const ObjectViewer& viewer = *UIManager::Instance()->objectViewer;
    EXPECT_TRUE(viewer.text->Object().IsActive() && !viewer.text->text.empty()) << "the note is read as it is taken";
    UIManager::Instance()->objectViewer->Hide();
    StepSeconds(1);

    Open<ToyBlock>(kToyBlock);
    EXPECT_FALSE(Monologue().isShowing) << "no intro once it is solved";
    EXPECT_FALSE(Block().DezuzasHint->IsActive());
}

TEST_F(ToyBlockTest, SeenCluesEarnNothing) {
    Start();
    ApartmentsSave().HasSeenToyBlocks = {true, true, true};
    OpenBlock();
    for (int side = 0; side < ToyBlock::kSides; ++side) Walk(side, kFigures[side]);
    EXPECT_TRUE(ApartmentsSave().CompletedToyBlock);
    EXPECT_FALSE(IsEarned("by-heart"));
}

TEST_F(ToyBlockTest, AGameThatEndedAfterTheFourthSideOpensTheBlock) {
    Start();
    // The four sides are saved as done but CompletedToyBlock is not, so opening the block has to
    // finish the job without a move.
    ApartmentsSave().CompletedToyBlockSides = {true, true, true, true};
    Open<ToyBlock>(kToyBlock);
    StepSeconds(2.5f);
    EXPECT_TRUE(ApartmentsSave().CompletedToyBlock);
    EXPECT_TRUE(Block().DezuzasHint->IsActive());
    EXPECT_TRUE(Block().closeButton->isShowing);
}

TEST_F(ToyBlockTest, LookingAtAClueBlockMarksThatOneSeen) {
    StartWith(
        "[{use: items/close-up, with: {id: 90101, class: ToyBlockZoomItem, text: ToyBlock.intro, then: {call: {call: "
        "FlagAsSeen}}}, ToyBlockZoomItem: {ToyblocksIndex: 1}, model: {box: 0.3}}]");
    // ToyblocksIndex counts from zero, so index 1 turns the second of the three flags true.
    InteractionManager::Instance()->Interact(&ItemById(90101));
    StepSeconds(1);
    EXPECT_EQ(ApartmentsSave().HasSeenToyBlocks, (std::vector<bool>{false, true, false}));
}

TEST_F(ToyBlockTest, TheIntroIsToldOncePerSceneAndHoldsTheBlock) {
    Start();
    Open<ToyBlock>(kToyBlock);
    ASSERT_TRUE(Monologue().isShowing);
    PegOf(0).MoveToPoint(OrientationType::Up);
    // Without force the back button is refused while the balloon shows. Leave then gets out, and
    // the intro still counts as told.
    Block().BackButtonPressed(/*forceClose=*/false);
    StepSeconds(0.5f);
    EXPECT_TRUE(Registry().MinigameActive);
    Leave();
    Open<ToyBlock>(kToyBlock);
    EXPECT_FALSE(Monologue().isShowing);
    EXPECT_TRUE(Block().closeButton->isShowing);
}

}  // namespace
}  // namespace game
