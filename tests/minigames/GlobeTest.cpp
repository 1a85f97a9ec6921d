/*
 * Plays the two star globes, the house's and the treehouse's: opening and closing, the intro
 * balloon, turning by drag, choosing a pair of stars and taking the key. A right pair marks the
 * puzzle solved in the save of its own place, and the key then waits to be tapped; a wrong pair
 * goes dark again. Tests reach stars by name, either through real taps at their place on the
 * screen or by pushing them directly.
 */
#include "minigames/globe/Globe.h"

#include "MinigameSceneTest.h"
#include "engine/render/Drawable.h"
#include "items/inventory/Inventory.h"
#include "items/viewer/ObjectViewer.h"
#include "minigames/globe/GlobeButton.h"

namespace game {
namespace {

class StarGlobeTest : public MinigameSceneTest {
protected:
    static GlobeButton& Star(const Globe& globe, const std::string& name) {
        return globe.Object().FindBelow(name)->Require<GlobeButton>();
    }
    // The alpha of the star line's material stands for its light: 0 is dark and 1 fully lit.
    static float Brightness(const GlobeButton& button) { return button.StarLine->SharedMaterial()->GetColor().a; }
    static void TapOn(const Globe& globe, const SceneObject& object) {
        Tap(globe.frontCamera->WorldToScreenPoint(object.Position()));
    }
    // Calls Push without a tap, so it does not matter which way the globe is turned.
    static void PushStars(const Globe& globe, const std::string& first, const std::string& second) {
        Star(globe, first).Push();
        Star(globe, second).Push();
    }
};

TEST_F(StarGlobeTest, OpensAndClosesInStepsAndClosesWhilePaused) {
    Start();
    Registry().Open(kGlobe, {});
    // This close comes before the opening has run a frame. It must not be kept for later, or the
    // puzzle would not be active two seconds on.
    Registry().Current->Close();
    EXPECT_TRUE(Registry().MinigameOpened);
    EXPECT_FALSE(Registry().MinigameActive);
    StepSeconds(2);
    ASSERT_TRUE(Registry().MinigameActive) << "a close during the opening is dropped";

    ReadBalloon();
    // With time at a standstill the closing still has to advance with the frames. It ends in two
    // stages: after 27 frames the puzzle is no longer active, and after 42 it is no longer open.
    Time::SetScale(0);
    Registry().Current->Close();
    Step(27);
    EXPECT_FALSE(Registry().MinigameActive);
    EXPECT_TRUE(Registry().MinigameOpened);
    Step(15);
    EXPECT_FALSE(Registry().MinigameOpened);
}

TEST_F(StarGlobeTest, IntroHoldsOffTheBackKeyButNotAForcedCloseAndIsToldOnce) {
    Start();
    Globe& globe = Open<Globe>(kGlobe);
    globe.BackButtonPressed(/*forceClose=*/false);
    StepSeconds(1);
    EXPECT_TRUE(Registry().MinigameActive);
    EXPECT_FALSE(globe.closeButton->isShowing);

    Leave();
    EXPECT_FALSE(Registry().MinigameOpened);
    // The reference from the first opening is read again below, so the test relies on one Globe
    // object serving both openings.
    Open<Globe>(kGlobe);
    EXPECT_FALSE(Monologue().isShowing);
    EXPECT_TRUE(globe.closeButton->isShowing);
}

TEST_F(StarGlobeTest, AForcedCloseTakesAlongAnIntroThatIsStillComingIn) {
    Start();
    Registry().Open(kGlobe, {});
    ASSERT_TRUE(StepUntil([] { return Monologue().isShowing; }));
    // Two frames after the balloon first shows it is still coming in, which is the moment the
    // forced close has to cope with.
    Step(2);
    Leave();
    EXPECT_FALSE(Registry().MinigameOpened);
    EXPECT_FALSE(Monologue().Object().IsActiveSelf());
}

TEST_F(StarGlobeTest, TapsToggleAStarAndDragsOnlyTurnTheGlobe) {
    Start();
    Globe& globe = OpenAndRead<Globe>(kGlobe);
    GlobeButton& star = Star(globe, "Pell");
    TapOn(globe, star.Object());
    EXPECT_TRUE(star.IsPushed);
    TapOn(globe, star.Object());
    EXPECT_EQ(globe.ButtonsSelected(), 0);

    // Fling takes fractions of the screen, hence the viewport point. The drag starts on the star
    // itself, to prove that a press which moves on is not taken for a tap.
    const Vec2 onStar = globe.frontCamera->WorldToViewportPoint(star.Object().Position());
    const float startX = star.Object().Position().x;
    Fling(onStar, onStar + Vec2(0.1f, 0));
    EXPECT_FALSE(star.IsPushed);
    const float releaseX = star.Object().Position().x;
    EXPECT_GT(releaseX, startX) << "the surface follows the finger";
    Step(2);
    EXPECT_GT(star.Object().Position().x, releaseX) << "and runs on";

    // A press in the corner, away from the star, stops the spin. The position must then be exactly
    // equal after five more frames, not merely close.
    Press({5, 5});
    const float caught = star.Object().Position().x;
    Release();
    Step(5);
    EXPECT_EQ(star.Object().Position().x, caught);
}

TEST_F(StarGlobeTest, DragsByTouchTurnTheGlobeAndNeverTheRoomBehindIt) {
    Start(kPortrait);
    const float angle = Mover().rotator->EffectiveAngle();
    const Vec3 tile = UtilityManager::Instance()->GetCurrentTile()->Object().Position();
    OpenAndRead<Globe>(kGlobe);
    // Across the ball, over the edges of the screen, and from where the plinth lies behind.
    for (const auto& [from, to] : {std::pair(Vec2(0.3f, 0.5f), Vec2(0.8f, 0.5f)),
                                   {Vec2(0.9f, 0.2f), Vec2(0.1f, 0.25f)},
                                   {Vec2(0.5f, 0.33f), Vec2(0.95f, 0.3f)},
                                   {Vec2(0.5f, 0.6f), Vec2(0.5f, 0.9f)}}) {
        Fling(from, to);
        StepSeconds(1);
        EXPECT_EQ(Mover().rotator->EffectiveAngle(), angle);
        EXPECT_EQ(UtilityManager::Instance()->GetCurrentTile()->Object().Position(), tile);
    }
    Leave();
    StepSeconds(1);
    EXPECT_EQ(Mover().rotator->EffectiveAngle(), angle);
    EXPECT_EQ(Orientation(), 0);
}

TEST_F(StarGlobeTest, WrongPairEndsDarkWheneverThePlayerLeaves) {
    Start();
    // Three seconds let the wrong pair run its course, and the close button is back by then. At
    // 0.1 and 1.1 seconds the player leaves in the middle of it, and the next opening must look
    // just the same.
    for (const float stay : {3.0f, 0.1f, 1.1f}) {
        SCOPED_TRACE(stay);
        Globe& globe = OpenAndRead<Globe>(kGlobe);
        PushStars(globe, "Vessa", "Pell");
        EXPECT_FALSE(globe.closeButton->isShowing);
        StepSeconds(stay);
        EXPECT_EQ(globe.closeButton->isShowing, stay > 2);
        Leave();

        Open<Globe>(kGlobe);
        EXPECT_EQ(globe.ButtonsSelected(), 0);
        EXPECT_FALSE(globe.IsSolved || globe.IsTweening);
        EXPECT_EQ(Brightness(Star(globe, "Vessa")) + Brightness(Star(globe, "Pell")), 0);
        Leave();
    }
}

TEST_F(StarGlobeTest, KeyWaitsThroughARestartAndIsGivenOnce) {
    Start();
    // Both clues are set before the pair is pushed, so solving the puzzle earns no achievement.
    Save().house.hasUsedTelescope = Save().house.hasSeenConstalationPoster = true;
    PushStars(OpenAndRead<Globe>(kGlobe), "Maren", "Vessa");
    StepSeconds(2);
    EXPECT_TRUE(Save().house.solvedGlobePuzzle);
    EXPECT_FALSE(IsEarned("by-heart"));

    Restart();
    Globe& globe = OpenAndRead<Globe>(kGlobe);
    EXPECT_EQ(Brightness(Star(globe, "Vessa")), 1);
    // A solved globe takes no more stars: the tap on Pell selects nothing, while the key can still
    // be taken.
    TapOn(globe, Star(globe, "Pell").Object());
    EXPECT_EQ(globe.ButtonsSelected(), 0);
    TapOn(globe, *globe.Key);
    StepSeconds(1);
    EXPECT_THAT(UIManager::Instance()->inventory->ItemIds, testing::ElementsAre(20208));
    EXPECT_TRUE(UIManager::Instance()->objectViewer->isShowing);
    EXPECT_FALSE(Registry().MinigameOpened);

    Restart();
    EXPECT_FALSE(OpenAndRead<Globe>(kGlobe).Key->IsActive());
}

TEST_F(StarGlobeTest, TreehouseGlobeHasItsOwnRecordAndClues) {
    Start();
    // The house's two clues and the treehouse's telescope together do not rule out the achievement
    // here, though the house's two did for its own globe.
    Save().house.hasUsedTelescope = Save().house.hasSeenConstalationPoster = Save().treehouse.usedTelescope = true;
    Globe& globe = OpenAndRead<Globe>(kTreehouseGlobe);
    Fling({0.3f, 0.5f}, {0.6f, 0.5f});
    PushStars(globe, "Juno", "Otto");
    StepSeconds(9);
    TapOn(globe, *globe.Key);
    EXPECT_TRUE(IsEarned("by-heart"));
    EXPECT_TRUE(Save().treehouse.solvedGlobePuzzle && Save().treehouse.grabbedGlobeKey);
    EXPECT_FALSE(Save().house.solvedGlobePuzzle || Save().house.grabbedGlobeKey);
    EXPECT_THAT(UIManager::Instance()->inventory->ItemIds, testing::ElementsAre(60820));
}

}  // namespace
}  // namespace game
