/*
 * Plays the padlocks with turning wheels from end to end: a world item is interacted with, its
 * close-up in the viewer is swiped, and the outcome is read from the close-up, the save and the
 * world model's wheels. The gate's lock writes its numbers to the save, so tests fill that vector
 * and restart to begin near the code. The last test builds a single wheel without a world item to
 * check its range and angles.
 */
#include <gmock/gmock.h>

#include "MinigameSceneTest.h"
#include "items/viewer/ObjectViewer.h"
#include "minigames/padlock/PadlockDial.h"
#include "minigames/padlock/PadlockItem.h"
#include "minigames/padlock/SchoolGatePadlock.h"

namespace game {
namespace {

using testing::ElementsAre;

/// The school gate's padlock (90101, code 2 7 0 4) and a plain one (90102, code 1 1 1 1), side by side.
class DialPadlockTest : public MinigameSceneTest {
protected:
    void SetUp() override {
        Assets::Define("inventory/test-padlock",
                       "- {use: puzzles/dial-padlock/viewer, with: {id: 90192, code: [1, 1, 1, 1]}}");
        StartWith(R"([
  {use: puzzles/world/dial-padlock, with: {id: 90101, viewer: 31790, schoolGate: true}, at: [-1, 2, 0]},
  {use: puzzles/world/dial-padlock, with: {id: 90102, viewer: 90192}, at: [1, 2, 0]}])");
    }

    static ObjectViewer& Viewer() { return *UIManager::Instance()->objectViewer; }
    static std::vector<int>& Saved() { return Save().suburbs.schoolPadlock; }

    // Returns the close-up that the viewer holds after a second, not the world item. After a Hide,
    // tests call it again instead of reusing the earlier reference.
    static Padlock& HoldUp(int id) {
        InteractionManager::Instance()->Interact(&ItemById(id));
        StepSeconds(1);
        return *Viewer().GetCurrent().As<Padlock>();
    }
    /// Across a wheel by that share of the screen's width, and waits for it to turn.
    static void Swipe(const PadlockDial& dial, float by) {
        // The sign of the share picks the step: -0.1 turns the wheel one number up, 0.1 one down,
        // and 0 is a plain touch, which also steps up.
        const Vec2 at = UtilityManager::Instance()->UI3DCamera->WorldToScreenPoint(dial.Object().Position());
        Press(at);
        Slide(at + Vec2(by * Screen::Size().x, 0));
        Release();
        StepSeconds(0.5f);
    }
    static std::vector<int> Shown(const Padlock& lock) {
        std::vector<int> values;
        for (const auto& dial : lock.dials) values.push_back(dial->CurrentValue());
        return values;
    }
    /// The angle of each wheel of the world padlock about its axis, in steps.
    static std::vector<int> WorldWheels(int id) {
        std::vector<int> steps;
        for (const auto& wheel : ItemById(id).Object().Require<PadlockItem>().dials) {
            // A turn by t about z takes up to (-sin t, cos t), so negating x gives t back, between
            // -180 and 180 degrees. Adding 10 before the remainder makes a count of -1 come out as
            // 9.
            const Vec3 up = wheel->LocalRotation() * kUp;
            const float degrees = glm::degrees(std::atan2(-up.x, up.y));
            steps.push_back((static_cast<int>(std::lround(degrees / PadlockItem::kDegreesPerNumber)) + 10) % 10);
        }
        return steps;
    }
    static void Complete(int mailboxes) {
        for (int i = 0; i < mailboxes; ++i) Save().suburbs.MailboxData[i].IsCompleted = true;
    }
};

TEST_F(DialPadlockTest, SwipesStepTheWheelsRoundAndTheGateSavesWhatTheyShow) {
    Padlock& lock = HoldUp(90101);
    ASSERT_THAT(Shown(lock), ElementsAre(0, 0, 0, 0));
    Swipe(*lock.dials[0], -0.1f);
    Swipe(*lock.dials[0], -0.1f);
    Swipe(*lock.dials[1], 0.1f);
    Swipe(*lock.dials[2], 0);
    EXPECT_THAT(Shown(lock), ElementsAre(2, 9, 1, 0)) << "left steps up, right down, a touch up";
    EXPECT_THAT(Saved(), ElementsAre(2, 9, 1, 0));
    EXPECT_THAT(WorldWheels(90101), ElementsAre(2, 9, 1, 0));

    Viewer().Hide();
    StepSeconds(1);
    Restart();
    EXPECT_THAT(WorldWheels(90101), ElementsAre(2, 9, 1, 0)) << "the street's model agrees with the close-up";
    EXPECT_THAT(WorldWheels(90102), ElementsAre(0, 0, 0, 0)) << "only the gate's padlock shows the gate's numbers";
    EXPECT_THAT(Shown(HoldUp(90101)), ElementsAre(2, 9, 1, 0));
}

TEST_F(DialPadlockTest, SavedRightNumbersDoNotOpenItButTheNextStepDoes) {
    Saved() = {2, 7, 0, 5};
    Restart();
    Padlock& lock = HoldUp(90101);
    EXPECT_FALSE(lock.IsOpened());
    // Written while the close-up is already out, so the right numbers arrive by being restored in
    // the next HoldUp and not by a swipe.
    Saved() = {2, 7, 0, 4};
    Viewer().Hide();
    StepSeconds(1);
    Padlock& again = HoldUp(90101);
    EXPECT_FALSE(again.IsOpened()) << "restoring them does not open it";
    // Up from 4 to 5 and back down to 4: now the code is met through a step, and that opens the
    // lock.
    Swipe(*again.dials[3], -0.1f);
    Swipe(*again.dials[3], 0.1f);
    EXPECT_TRUE(again.IsOpened());
    StepSeconds(3);
    EXPECT_FALSE(Viewer().isShowing);
    EXPECT_EQ(ItemById(90101).State(), Condition::FOLLOWUP);
}

TEST_F(DialPadlockTest, ASwipeWhileItOpensChangesNothing) {
    Saved() = {2, 7, 0, 3};
    Restart();
    Padlock& lock = HoldUp(90101);
    Swipe(*lock.dials[3], -0.1f);
    ASSERT_TRUE(lock.IsOpened());
    // If the opening lock still took swipes, this one would move the last wheel from 4 to 5 and
    // spoil the saved code.
    Swipe(*lock.dials[3], -0.1f);
    EXPECT_THAT(Saved(), ElementsAre(2, 7, 0, 4));
    StepSeconds(3);
    EXPECT_EQ(ItemById(90101).State(), Condition::FOLLOWUP);
}

TEST_F(DialPadlockTest, OnlyTheGateOpenedBeforeAllFourMailboxesEarnsTheAchievement) {
    // The plain lock has to come first: once the gate has earned the achievement, the check for
    // 90102 would see it too.
    for (const int id : {90102, 90101}) {
        Padlock& lock = HoldUp(id);
        for (const auto& dial : lock.dials) Swipe(*dial, id == 90102 ? -0.1f : 0);
        if (id == 90101) {
            // From 1 1 1 1 to 2 7 0 4.
            for (const auto& [wheel, steps] : {std::pair{0, -1}, {1, 4}, {2, 1}, {3, -3}}) {
                // Negative counts step up. Wheel 1 goes down four times, 1, 0, 9, 8, 7, and wheel
                // 3 up three times, 1, 2, 3, 4, which completes the code.
                for (int i = 0; i < std::abs(steps); ++i) Swipe(*lock.dials[wheel], steps < 0 ? -0.1f : 0.1f);
            }
        }
        ASSERT_TRUE(lock.IsOpened()) << id;
        StepSeconds(3);
        EXPECT_EQ(IsEarned("by-heart"), id == 90101) << id;
    }
}

TEST_F(DialPadlockTest, TheGateOpenedAfterAllFourMailboxesEarnsNothing) {
    Complete(4);
    Saved() = {2, 7, 0, 3};
    Restart();
    Swipe(*HoldUp(90101).dials[3], -0.1f);
    StepSeconds(3);
    EXPECT_EQ(ItemById(90101).State(), Condition::FOLLOWUP);
    EXPECT_FALSE(IsEarned("by-heart"));
}

TEST_F(DialPadlockTest, AWheelWithTheDefaultRangeWrapsAndShowsANoughtOneSegmentPastItsRest) {
    auto& dial = Build(R"({name: Lock, active: true, Padlock: {tween: Lock, code: [1, 1, 1, 1]}, GenericTween: {},
                           children: [{name: Wheel, PadlockDial: {padlock: ":Padlock", numberDialCollider: self, direction: z},
                                       PadlockDialCollider: {}}]})")
                     .FindChild("Wheel")
                     ->Require<PadlockDial>();
    EXPECT_EQ(dial.CurrentValue(), 6) << "below the range at creation";
    EXPECT_EQ(dial.segmentAngle, 60);
    // The value, what a step up and a step down give, and the angle it is shown at.
    for (const auto& [value, up, down, angle] :
         {std::tuple{0, 1, 6, 60.0f}, {1, 2, 6, 120.0f}, {5, 6, 4, 0.0f}, {6, 1, 5, 60.0f}}) {
        // The angles follow (value + 1) * 60 round the circle: 1 gives 120, 5 gives 360 and so 0,
        // 6 gives 420 and so 60. A 0 lies outside the range of 1 to 6 and is shown at 60 as well,
        // the same place as 6.
        dial.CurrentValue(value);
        EXPECT_EQ(dial.Stepped(true), up) << value;
        EXPECT_EQ(dial.Stepped(false), down) << value;
        dial.SetCurrentValue(/*animate=*/false);
        const Vec3 shown = dial.Object().LocalRotation() * kUp;
        const float degrees = std::fmod(glm::degrees(std::atan2(-shown.x, shown.y)) + 360.0f, 360.0f);
        EXPECT_NEAR(degrees, angle, 0.5f) << value;
    }
}

}  // namespace
}  // namespace game
