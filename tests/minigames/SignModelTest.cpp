/*
 * Plays the model whose sign carries four number wheels: its approach to the sign, the turning of
 * the wheels, and what solving does. Digits go into the save as the wheels turn and come back from
 * it on opening. The code is checked when a wheel turns, not when the digits are restored, and
 * solving closes the puzzle and freezes the wheels.
 */
#include "MinigameSceneTest.h"
#include "core/save/CurrentSave.h"
#include "engine/render/Camera.h"
#include "minigames/maquette/MaquetteShuffle.h"
#include "minigames/maquette/MaquetteSignNumber.h"

namespace game {
namespace {

class SignModelTest : public MinigameSceneTest {
protected:
    static MaquetteShuffle& Sign() { return *Registry().Current.As<MaquetteShuffle>(); }
    static MaquetteShuffle& OpenSign() {
        Registry().Open(kSignModel, {});
        // Four seconds cover the wait of about a second, the rise to the sign and the camera's
        // closing in, after which the wheels can be aimed at.
        StepSeconds(4);
        return Sign();
    }
    static Vec2 OnWheel(int wheel) {
        return Sign().MinigameCamera->WorldToScreenPoint(Sign().NumberPads.at(wheel)->Object().Position());
    }
    /// Up by one; or down by one, when the finger goes up.
    static void Roll(int wheel, bool up = true) {
        Press(OnWheel(wheel));
        // The 40 pixels are enough for one step, and the wait lets the wheel settle before the
        // next press.
        Slide(OnWheel(wheel) + Vec2(0, up ? -40 : 40));
        Release();
        StepSeconds(0.3f);
    }
    static std::string Shown() {
        std::string digits;
        for (const auto& pad : Sign().NumberPads) digits += std::to_string(pad->CurrentNumber());
        return digits;
    }
};

TEST_F(SignModelTest, TurnsToItsSignOnceAfterASecondAndClosesInOnIt) {
    Start();
    Registry().Open(kSignModel, {});
    StepSeconds(1);
    // Taken while the model still rests, to be compared with its raised place three seconds later.
    const Vec3 resting = Sign().Manipulator->LocalPosition();
    const float wide = Sign().MinigameCamera->orthographicSize;
    StepSeconds(3);
    EXPECT_GT(glm::distance(Sign().Manipulator->LocalPosition(), resting), 0.5f);
    EXPECT_NEAR(Sign().MinigameCamera->orthographicSize, Sign().CameraSizeOnSign, 1e-3f);
    EXPECT_GT(wide, Sign().CameraSizeOnSign);

    Leave();
    Registry().Open(kSignModel, {});
    // Shorter than the wait before a first rise, so the model can be at its raised place only if
    // it was there from the start.
    StepSeconds(0.7f);
    EXPECT_NEAR(glm::distance(Sign().Manipulator->LocalPosition(), Sign().PositionOnSignRaise), 0, 1e-3f)
        << "it stays raised";
}

TEST_F(SignModelTest, WheelsStepBothWaysRoundAndKeepTheirDigitsInTheSave) {
    Start();
    OpenSign();
    ASSERT_EQ(Shown(), "0000");
    Tap(OnWheel(1));
    StepSeconds(0.3f);
    EXPECT_EQ(Shown(), "0100") << "a tap steps up";
    Roll(0, /*up=*/false);
    EXPECT_EQ(Shown(), "9100") << "0 goes down to 9";
    Roll(0);
    EXPECT_EQ(Shown(), "0100") << "and 9 up to 0";
    EXPECT_EQ(ApartmentsSave().EnteredSignCodeNumbers, (std::vector<int>{0, 1, 0, 0}));

    Restart();
    OpenSign();
    EXPECT_EQ(Shown(), "0100");
}

TEST_F(SignModelTest, ARightCodeFromTheSaveWaitsForATurn) {
    Start();
    ApartmentsSave().EnteredSignCodeNumbers = {0, 5, 1, 9};
    OpenSign();
    EXPECT_EQ(Shown(), "0519");
    EXPECT_FALSE(ApartmentsSave().SolvedSignCode);
    // Wheel 3 goes from 9 round to 0, which makes 0510 and solves the puzzle.
    Roll(3);
    EXPECT_TRUE(ApartmentsSave().SolvedSignCode);
    StepSeconds(1);
    EXPECT_FALSE(Registry().MinigameOpened);
    EXPECT_TRUE(IsEarned("by-heart")) << "none of the attic's clues was found";
}

TEST_F(SignModelTest, OnceSolvedItsWheelsStayPut) {
    Start();
    // With these three clues found beforehand, solving earns no achievement.
    ApartmentsSave().HasOpenedDoorKnob = ApartmentsSave().HasSeenCableOnBed = ApartmentsSave().HasTornPainting = true;
    ApartmentsSave().EnteredSignCodeNumbers = {0, 5, 0, 0};
    OpenSign();
    Roll(2);
    ASSERT_TRUE(ApartmentsSave().SolvedSignCode);
    EXPECT_FALSE(IsEarned("by-heart"));
    // The solved puzzle closes by itself in this second; opening it again has to wait for that.
    StepSeconds(1);
    OpenSign();
    // A wheel that still turned would make the saved digits 0520.
    Roll(2);
    EXPECT_EQ(ApartmentsSave().EnteredSignCodeNumbers, (std::vector<int>{0, 5, 1, 0}));
    EXPECT_TRUE(Registry().MinigameActive) << "nor does it close again";
}

}  // namespace
}  // namespace game
