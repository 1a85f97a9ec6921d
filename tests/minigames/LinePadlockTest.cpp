/*
 * Plays the padlock of sixteen pegs, four to a row, whose quarter turns from 0 to 3 are kept in
 * the save. A tap on a peg in the viewer's close-up advances its saved number at once, while the
 * turn is still being shown, and the world's model has to lie the same way. Tests write the saved
 * numbers before HoldUp to set a position, then tap pegs or move the selection.
 */
#include "minigames/padlock/LinePadlock.h"

#include <gmock/gmock.h>

#include "MinigameSceneTest.h"
#include "engine/scene/Frame.h"
#include "items/viewer/ObjectViewer.h"
#include "minigames/padlock/LinePadlockPassive.h"
#include "minigames/padlock/PadlockPeg.h"

namespace game {
namespace {

class LinePadlockTest : public MinigameSceneTest {
protected:
    void SetUp() override { StartWith("[{use: puzzles/world/padlock, with: {id: 90101}, at: [0, 2, 0]}]"); }

    static ObjectViewer& Viewer() { return *UIManager::Instance()->objectViewer; }
    static std::vector<int>& Saved() { return Save().house.fridgePadlock; }

    static LinePadlock& HoldUp() {
        InteractionManager::Instance()->Interact(&ItemById(90101));
        StepSeconds(1);
        return *Viewer().GetCurrent().As<LinePadlock>();
    }
    static void TapPeg(const PadlockPeg& peg) {
        Tap(UtilityManager::Instance()->UI3DCamera->WorldToScreenPoint(peg.Object().Position()));
    }
};

TEST_F(LinePadlockTest, IsShuffledOnceAndTheWorldsPegsLieAsTheViewersWereLeft) {
    ASSERT_THAT(Saved(), testing::AllOf(testing::SizeIs(16), testing::Each(testing::AnyOf(1, 2, 3))));
    std::vector<int> expected = Saved();
    // One tap adds a quarter turn, and 3 goes round to 0. Only one is expected for the two taps
    // below, since the second is dropped.
    expected[5] = (expected[5] + 1) % 4;

    const LinePadlock& lock = HoldUp();
    TapPeg(*lock.pegs[5]);
    TapPeg(*lock.pegs[5]);
    StepSeconds(1);
    EXPECT_EQ(Saved(), expected) << "the second tap came in mid-turn";

    Viewer().Hide();
    const auto lie = [](const SceneObject& peg) {
        // A peg's child has a rotation of its own, so both are combined before the world's pegs
        // are compared with the viewer's. Pairs are matched by ID, not by place in the list.
        return peg.LocalRotation() * peg.Children()[0]->LocalRotation() * kUp;
    };
    for (const auto& peg : Scenes::FindComponent<LinePadlockPassive>()->Pegs) {
        EXPECT_NEAR(glm::distance(lie(peg->Object()), lie(lock.pegs[peg->ID]->Object())), 0, 0.01f) << peg->ID;
    }
    Restart();
    EXPECT_EQ(Saved(), expected);
}

TEST_F(LinePadlockTest, APegPutAwayInMidTurnTurnsAgain) {
    Saved()[0] = 1;
    // The tap saves 2 straight away and the close-up is gone before the turn ends. A peg still
    // marked as turning would ignore the tap after the next HoldUp.
    TapPeg(*HoldUp().pegs[0]);
    Viewer().HideImmediately();
    StepSeconds(1);

    const PadlockPeg& peg = *HoldUp().pegs[0];
    EXPECT_NEAR((peg.Object().LocalRotation() * kUp).y, -1, 0.01f) << "it shows the half turn that was saved";
    TapPeg(peg);
    EXPECT_EQ(Saved()[0], 3);
}

TEST_F(LinePadlockTest, OpensWithAStraightReversedButNotABendEvenIfPutAwayAtOnce) {
    std::ranges::fill(Saved(), 0);
    Saved()[0] = 2;
    Saved()[1] = 1;
    const LinePadlock& lock = HoldUp();
    // Peg 1 goes 1, 2, 3, 0. After the first tap both pegs stand at 2, which peg 0 may do but peg
    // 1 may not, so the lock opens with the third tap. The 0.4 seconds let a turn finish; a tap
    // during it would be lost.
    for (int taps = 0; taps < 3; ++taps) {
        ASSERT_FALSE(lock.IsSolved);
        TapPeg(*lock.pegs[1]);
        StepSeconds(0.4f);
    }
    ASSERT_TRUE(lock.IsSolved);

    Viewer().HideImmediately();
    StepSeconds(3);
    EXPECT_TRUE(Save().house.snowStormFridge);
    EXPECT_EQ(ItemById(90101).State(), Condition::FOLLOWUP);
    EXPECT_TRUE(IsEarned("by-heart"));
}

// A fingertip is about 60 pixels across on a phone's screen; each peg takes a tap that wide, also at the lock's
// corners.
TEST_F(LinePadlockTest, InPortraitEachPegIsAFingertipWideUpToItsOuterEdges) {
    // SetUp has already started the scene in landscape, so that frame is shut down before the
    // portrait one starts.
    Frame::Shutdown();
    StartWith("[{use: puzzles/world/padlock, with: {id: 90101}, at: [0, 2, 0]}]", kPortrait);
    const LinePadlock& lock = HoldUp();
    const Camera& camera = *UtilityManager::Instance()->UI3DCamera;
    const auto at = [&](int id) { return Vec2(camera.WorldToScreenPoint(lock.pegs[id]->Object().Position())); };
    const float pitch = glm::distance(at(0), at(1));
    EXPECT_GE(pitch, 60);
    EXPECT_NEAR(glm::distance(at(0), at(4)), pitch, 2);
    for (const auto& [id, outwards] :
         {std::pair{0, Vec2(-1, 1)}, {3, Vec2(1, 1)}, {12, Vec2(-1, -1)}, {15, Vec2(1, -1)}}) {
        for (const Vec2& side : {Vec2(outwards.x, 0), Vec2(0, outwards.y)}) {
            const int before = Saved()[id];
            // From a corner peg's middle, 28 pixels outwards, first sideways and then up or down:
            // nearly half of a 60 pixel fingertip.
            Tap(at(id) + side * 28.0f);
            StepSeconds(1);
            EXPECT_EQ(Saved()[id], (before + 1) % 4) << "peg " << id << " tapped towards " << side.x << ", " << side.y;
        }
    }
}

TEST_F(LinePadlockTest, TheSelectionStartsAtTheFourthPegAndStopsAtTheEdges) {
    LinePadlock& lock = HoldUp();
    using enum Direction;
    // The moves build on one another, so their order counts. Down adds 4 and Up takes 4 away;
    // Right at 7 stays, as that peg ends its row.
    for (const auto& [direction, id] : {std::pair{Right, 3}, {Down, 7}, {Right, 7}, {Left, 6}, {None, 6}, {Up, 2}}) {
        lock.Select(direction);
        EXPECT_EQ(lock.currentSelection->ID, id);
    }
    EXPECT_EQ(std::ranges::count_if(lock.pegs, [](const auto& peg) { return peg->isSelected; }), 1);
}

}  // namespace
}  // namespace game
