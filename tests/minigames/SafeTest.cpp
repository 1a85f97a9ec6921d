/*
 * Turns the safe's dial by circling a pointer and checks the three numbers, the dial's own
 * rotation, the door and the achievement. Clockwise clicks count up and the others down, and a
 * reversal moves on to the next number. The helpers look up the door and the open safe anew at
 * each call, so they also work after a restart.
 */
#include "MinigameSceneTest.h"
#include "engine/ui/Text.h"
#include "items/inventory/Inventory.h"
#include "minigames/safe/SafeDoorItem.h"
#include "minigames/safe/SafeMom.h"

namespace game {
namespace {

class SafeTest : public MinigameSceneTest {
protected:
    void SetUp() override {
        StartWith("[{use: puzzles/world/safe, with: {id: 90101}}]");
        OpenSafe();
        // The strokes below count in steps of 36 degrees; the house's dial takes finer ones.
        Safe().DragAngleToUpdate = 36;
    }

    static SafeDoorItem& Door() { return dynamic_cast<SafeDoorItem&>(ItemById(90101)); }
    static SafeMom& Safe() { return *Registry().Current.As<SafeMom>(); }
    static void OpenSafe() {
        InteractionManager::Instance()->Interact(&Door());
        StepSeconds(2);
    }

    /// One frame for each of the turns, in degrees clockwise, and then lets go.
    static void Circle(const std::vector<float>& turns) {
        const auto at = [](float degrees) {
            return Screen::Size() / 2.0f +
                   200.0f * Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
        };
        // Zero degrees points up and the angle grows clockwise. From 170 a first turn of 20
        // already passes 180, and the running angle is not wrapped because sine and cosine do not
        // need it.
        float angle = 170;
        Press(at(angle));
        for (const float turn : turns) {
            InputFeed::MovePointer(at(angle += turn));
            Step();
        }
        Release();
        StepSeconds(0.2f);
    }
    // Turns of 40 degrees exceed the step of 36, so a frame gives one click. The first click after
    // a reversal only selects.
    static void Clicks(int count) { Circle(std::vector<float>(std::abs(count), count > 0 ? 40 : -40)); }
    static void DialTheAnswer() {
        // Gives 09, 91 and 06: nine clicks up, then one to select and nine down from 00, then one
        // to select and six up.
        for (const int clicks : {9, -10, 7}) Clicks(clicks);
    }

    /// The selected number is in brackets, and the marker must stand under it.
    static std::string Drums() {
        std::string shown;
        for (const auto& drum : Safe().DisplayDigits) {
            // The colour alone tells which number is selected.
            const bool selected = drum->color == Safe().SelectedColor;
            shown += selected ? "[" + drum->text + "]" : " " + drum->text + " ";
            if (selected) {
                EXPECT_FLOAT_EQ(Safe().SelectionMarker->LocalPosition().x, drum->Object().LocalPosition().x);
            }
        }
        return shown;
    }
};

TEST_F(SafeTest, CountsClicksAndMovesOnAtEachReversal) {
    const std::pair<std::vector<float>, const char*> strokes[] = {
        {{20, 15}, "[00] 00  00 "},       // short of a click
        {{20, 20, 100}, "[02] 00  00 "},  // one click a frame at most
        {{-40}, " 02 [00] 00 "},          // turning back only selects
        {{-40, -40}, " 02 [98] 00 "},    {{40, 40}, " 02  98 [01]"}, {{-40}, "[00] 00  00 "},
    };
    for (const auto& [turns, drums] : strokes) {
        // The strokes carry on from each other. The last one is the third reversal, which returns
        // to the first number and clears all three.
        Circle(turns);
        EXPECT_EQ(Drums(), drums);
    }
}

TEST_F(SafeTest, TheDialFollowsTheFingerAndFallsBackToTheLastClick) {
    const Vec3 mark = Safe().Rotator->Up();
    Circle({20});
    EXPECT_NEAR(glm::distance(Safe().Rotator->Up(), mark), 0, 0.01f);
    Clicks(2);
    // From an upright rest, 72 or 80 degrees puts x above 0.95, while a single click of 36 would
    // give about 0.59.
    EXPECT_GT(Safe().Rotator->Up().x, 0.9f) << "80 degrees clockwise";
}

TEST_F(SafeTest, KeepsItsNumbersOnTheDoorAndOverARestartButForgetsItsDirection) {
    Clicks(5);
    Clicks(-3);
    Leave();
    EXPECT_EQ(Door().Code->text, "05 98 00");

    Restart();
    EXPECT_EQ(Door().Code->text, "05 98 00");
    OpenSafe();
    // Two clicks take 98 over 99 to 00 on the second number. Had the earlier direction been
    // remembered, this would be a reversal and would move on to the third.
    Clicks(2);
    EXPECT_EQ(Drums(), " 05 [00] 00 ");
}

TEST_F(SafeTest, OpensTheDoorAndRewardsSolvingWithAClueMissing) {
    // Two of the three clues are held; 25601 is the one missing.
    for (const int clue : {25035, 25804}) UIManager::Instance()->inventory->ItemIds.push_back(clue);
    DialTheAnswer();
    EXPECT_TRUE(StepUntil([] { return Door().State() == Condition::FOLLOWUP; }));
    EXPECT_FALSE(Registry().MinigameOpened);
    EXPECT_TRUE(IsEarned("by-heart"));
}

TEST_F(SafeTest, GivesNoAchievementToWhoeverHoldsTheClues) {
    for (const int clue : {25035, 25804, 25601}) UIManager::Instance()->inventory->ItemIds.push_back(clue);
    DialTheAnswer();
    StepSeconds(1);
    // Shows that the safe was solved, so that the missing achievement below means something.
    EXPECT_NE(Door().State(), Condition::DEFAULT);
    EXPECT_FALSE(IsEarned("by-heart"));
}

}  // namespace
}  // namespace game
