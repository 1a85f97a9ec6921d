/*
 * Plays the lever puzzle by tapping its levers on screen and reads the answer from the lamps'
 * materials, the save and the item that opens it. Tests call StartLit to set the scene and the
 * light, then OpenBox, and only then Pull or Lamps, which need the puzzle to be the current one.
 * The light decides whether the box shows its colours, whether a text holds the levers back at
 * first, and whether solving it earns an achievement.
 */
#include "minigames/controlbox/BasementControlBox.h"

#include "MinigameSceneTest.h"
#include "core/save/CurrentSave.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

// The order matters: Pull builds the object names Lever0 to Lever3 from these numbers, and the
// box's colours are expected in the same order, white, red, green, blue.
enum Lever { kWhite, kRed, kGreen, kBlue };
const std::vector<Lever> kAnswer = {kRed, kBlue, kWhite, kGreen, kRed};

class ControlBoxTest : public MinigameSceneTest {
protected:
    /// The box hangs in a tile of its own, lit or not.
    static void StartLit(bool isLit) {
        StartWith("[{use: items/puzzle, with: {id: 90101, minigame: 9, after: ControlBox.card}, model: {box: 1}}]");
        // Set before the box is opened, since the tests check what the box makes of it at opening.
        ApartmentsSave().IsBasementLightOn = isLit;
    }
    static BasementControlBox& Box() { return *Registry().Current.As<BasementControlBox>(); }
    static void OpenBox() {
        // The two seconds let the box finish opening before a lever is tapped.
        InteractionManager::Instance()->Interact(&ItemById(90101));
        StepSeconds(2);
    }

    static void Pull(Lever lever) {
        const SceneObject& object = *Box().Object().FindBelow(fmt::format("Lever{}", lever));
        // Aims 1.1 units along the lever's own upward axis, so the point tilts together with the
        // lever.
        Tap(Box().frontCamera->WorldToScreenPoint(object.Position() + object.Up() * 1.1f + Vec3(0, 0, -1)));
        Step();
    }
    static void PullAll(const std::vector<Lever>& levers) {
        for (const Lever lever : levers) Pull(lever);
    }

    /// Each lamp as the initial of its colour, or "-" while it is dark.
    static std::string Lamps() {
        std::string lamps;
        for (const auto& lamp : Box().Lights) {
            const auto material = lamp.LampRenderer->SharedMaterial();
            const Color color = material->GetColor();
            if (!material->IsKeywordEnabled("_EMISSION")) {
                // A dark lamp must also have gone back to the exact grey; one that kept another
                // colour shows as "?" and fails the comparison.
                lamps += color == Color(0.5f, 0.5f, 0.5f, 1) ? '-' : '?';
            } else {
                // The colour's place in PossibleColors picks the letter: green is at 2 and gives
                // "g". The colours must match exactly to be found.
                lamps += "wrgb"[std::ranges::find(Box().PossibleColors, color) - Box().PossibleColors.begin()];
            }
        }
        return lamps;
    }
};

TEST_F(ControlBoxTest, LeversLightTheLampsInTurnAndASixthStartsAgainFromDark) {
    StartLit(true);
    OpenBox();
    EXPECT_EQ(Lamps(), "-----");
    PullAll({kGreen, kBlue});
    EXPECT_EQ(Lamps(), "gb---");
    // Fills the row with a wrong answer, gbwwr, which stays lit until a sixth pull clears it and
    // lights the first lamp anew.
    PullAll({kWhite, kWhite, kRed});
    EXPECT_EQ(Lamps(), "gbwwr");
    EXPECT_TRUE(Registry().MinigameActive) << "a wrong row stays";
    Pull(kBlue);
    EXPECT_EQ(Lamps(), "b----") << "the others go back to grey";

    Leave();
    OpenBox();
    EXPECT_EQ(Lamps(), "-----") << "reopened, it forgets";
}

TEST_F(ControlBoxTest, TheRightRowPowersTheLiftAndCloses) {
    StartLit(true);
    OpenBox();
    EXPECT_FALSE(Monologue().isShowing) << "nothing to say in the light";
    PullAll(kAnswer);
    // Saved with the last pull, before the box closes; the item's state is checked only after the
    // wait.
    EXPECT_TRUE(ApartmentsSave().SolvedBasementPuzzle);
    StepSeconds(2);
    EXPECT_EQ(ItemById(90101).State(), Condition::SUCCESS);
    EXPECT_FALSE(Registry().MinigameOpened);
    EXPECT_FALSE(IsEarned("by-heart"));
}

TEST_F(ControlBoxTest, InTheDarkItIsGreyTalksAtEachOpeningAndStillSolvesForAnAchievement) {
    StartLit(false);
    OpenBox();
    EXPECT_FALSE(Box().InstructionsColor->IsActive());
    EXPECT_TRUE(Box().InstructionsGrey->IsActive());
    EXPECT_EQ(Box().SwatchGrayscaled->SharedMaterial()->GetFloat("_Grayness"), 1);
    ASSERT_TRUE(Monologue().isShowing);
    Pull(kRed);
    EXPECT_EQ(Lamps(), "-----") << "held by the text";
    // While the text is showing, the back button does not leave the puzzle unless it is forced.
    Box().BackButtonPressed(/*forceClose=*/false);
    StepSeconds(0.5f);
    EXPECT_TRUE(Registry().MinigameActive);

    Leave();
    OpenBox();
    ASSERT_TRUE(Monologue().isShowing) << "it says so every time";
    // The levers answer only once the text has been read to its end.
    ReadBalloon();
    PullAll(kAnswer);
    StepSeconds(2);
    EXPECT_EQ(ItemById(90101).State(), Condition::SUCCESS);
    EXPECT_TRUE(IsEarned("by-heart"));
}

TEST_F(ControlBoxTest, ABoxLeftBetweenItsSolvingAndItsCloseFinishesAtTheNextOpening) {
    StartLit(true);
    // Sets the saved mark alone, while the item is still in its first state, as if play had
    // stopped just after the last lever.
    ApartmentsSave().SolvedBasementPuzzle = true;
    OpenBox();
    StepSeconds(2);
    EXPECT_EQ(ItemById(90101).State(), Condition::SUCCESS);
    EXPECT_FALSE(Registry().MinigameOpened);
}

TEST_F(ControlBoxTest, OnceSolvedTheLeversSwingButLightNothing) {
    StartLit(true);
    OpenBox();
    PullAll(kAnswer);
    StepSeconds(2);
    // Opens the box through the registry and not by interacting with the item, which has already
    // reached SUCCESS.
    Registry().Open(kControlBox, &ItemById(90101));
    StepSeconds(2);
    Pull(kGreen);
    EXPECT_EQ(Lamps(), "-----");
}

}  // namespace
}  // namespace game
