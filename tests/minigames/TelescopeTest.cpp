/*
 * Plays the house's and the treehouse's telescopes through simulated taps, flings and passing
 * time, and checks where the sky stands, what is lit or hinted and what the save records. A test
 * starts a scene, opens a telescope and reads the sky's place from the local position of the
 * transform that drags move. The opening balloon holds the sky still, so a test that flings it has
 * to read the balloon first.
 */
#include "MinigameSceneTest.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Image.h"
#include "foundation/ShowHideUIBehaviour.h"
#include "minigames/telescope/ApearingStarLines.h"
#include "minigames/telescope/TreehouseTelescope.h"
#include "minigames/telescope/TreehouseText.h"

namespace game {
namespace {

class SkyTest : public MinigameSceneTest {
protected:
    static Vec2 SkyPosition(const Telescope& telescope) { return telescope.TransformToDrag->LocalPosition(); }
    static void TapText(const Telescope& telescope) {
        Tap(telescope.cam->WorldToScreenPoint(telescope.TextItem->Object().Position() + Vec3(0, 0.3f, 0)));
    }
};

TEST_F(SkyTest, RefusedCloseLeavesThePortOpen) {
    Start(kPortrait);
    Registry().Open(kTelescope, {});
    StepSeconds(0.2f);
    // 0.2 s is 12 frames, early enough for the close to be refused. The 2 s after it would give an
    // accepted close the time to switch the camera off.
    Registry().Current->Close();
    StepSeconds(2);
    const Camera& sky = *Registry().Current.As<Telescope>()->cam;
    EXPECT_TRUE(sky.IsActiveAndEnabled());
    EXPECT_NEAR(sky.Aspect(), 1, 0.01);
    EXPECT_THAT(sky.viewport.width, testing::AllOf(testing::Gt(0.8f), testing::Le(1)));
    EXPECT_TRUE(Save().house.hasUsedTelescope);
    EXPECT_FALSE(Save().treehouse.usedTelescope);
}

TEST_F(SkyTest, SkyMovesOnlyAfterTheIntroAndWithinItsBounds) {
    Start();
    const Telescope& telescope = Open<Telescope>(kTelescope);
    const Vec2 start = SkyPosition(telescope);
    Fling({0.9f, 0.9f}, {0.7f, 0.7f});
    EXPECT_EQ(SkyPosition(telescope), start);

    ReadBalloon();
    // The drag covers almost the whole screen, more than the sky may travel, so the sky stops
    // exactly at a corner of its bounds: up and right ends at Max, down and left at Min.
    Fling({0.02f, 0.02f}, {0.98f, 0.98f});
    EXPECT_EQ(SkyPosition(telescope), telescope.ClampRect.Max());
    Fling({0.98f, 0.98f}, {0.02f, 0.02f});
    EXPECT_EQ(SkyPosition(telescope), telescope.ClampRect.Min());
}

TEST_F(SkyTest, TheRingOfDegreesClearsTheFirstBalloonAndTurnsWithTheView) {
    for (const IVec2& screen : {kLandscape, kPortrait}) {
        Start(screen);
        const Telescope& telescope = Open<Telescope>(kTelescope);
        StepSeconds(1);
        const Rect port = telescope.viewport->GetRect().ScreenRect();
        // The ring reaches 1.27 times the port's half height from its centre: a port 600 pixels
        // high gives 381, which must fit between the balloon's top and the screen's upper edge.
        const float ring = port.height / 2 * 1.27f;
        EXPECT_GT(port.Center().y - ring, RectTransform::Of(Monologue().Object()).ScreenRect().Max().y);
        EXPECT_LT(port.Center().y + ring, Screen::Size().y);

        ReadBalloon();
        const float before = telescope.bearings->LocalEuler().z;
        Fling({0.7f, 0.5f}, {0.4f, 0.5f});
        EXPECT_GT(telescope.bearings->LocalEuler().z, before + 1);
        Frame::Shutdown();
    }
}

TEST_F(SkyTest, TheDragHintComesBackOnlyUntilTheSkyHasBeenMoved) {
    Start();
    const Telescope& telescope = OpenAndRead<Telescope>(kTelescope);
    // Each call lets the hint's delay pass plus a second, so it also moves the game's time on.
    const auto hinted = [&] {
        StepSeconds(telescope.TimeToShowDragIcon + 1);
        return telescope.DragIcon->isShowing;
    };
    EXPECT_TRUE(hinted());
    Leave();
    Open<Telescope>(kTelescope);
    EXPECT_TRUE(hinted()) << "not moved yet";

    Fling({0.7f, 0.5f}, {0.4f, 0.5f});
    EXPECT_FALSE(hinted());
    Leave();
    Open<Telescope>(kTelescope);
    EXPECT_FALSE(hinted()) << "it would cover whatever the player left in the middle";
}

TEST_F(SkyTest, EachConstellationCanBeCentredAndLightsAlone) {
    Start();
    for (const Index index : {kTelescope, kTreehouseTelescope}) {
        const Telescope& telescope = OpenAndRead<Telescope>(index);
        const auto figures = telescope.Object().GetAllInChildren<ApearingStarLines>();
        ASSERT_FALSE(figures.empty());
        for (const auto& centred : figures) {
            // Moving the sky by the opposite of a figure's place brings that figure to the middle:
            // one at (3, -2) needs the sky at (-3, 2).
            const Vec2 position = -centred->Object().LocalPosition();
            EXPECT_TRUE(telescope.ClampRect.Contains(position));
            telescope.TransformToDrag->SetLocalPosition({position, 0});
            Step();
            for (const auto& figure : figures) EXPECT_EQ(figure->IsShowing(), figure == centred);
        }
        Leave();
    }
}

TEST_F(SkyTest, StargazerNeedsTwoMinutesInOneGo) {
    Start();
    // Two looks of 70 s add up to 140 s, more than the 119 s that suffice below, so the count must
    // begin anew at each opening.
    for (int look = 0; look < 2; ++look) {
        Open<Telescope>(kTelescope);
        StepSeconds(70);
        Leave();
    }
    EXPECT_FALSE(IsEarned("stargazer"));
    Open<Telescope>(kTelescope);
    StepSeconds(119);
    EXPECT_TRUE(IsEarned("stargazer"));
}

TEST_F(SkyTest, TreehouseDrawsBackAfterItsIntroOnly) {
    Start();
    const auto& telescope = Open<TreehouseTelescope>(kTreehouseTelescope);
    EXPECT_EQ(telescope.cam->orthographicSize, telescope.RoomZoomScale);
    EXPECT_EQ(SkyPosition(telescope), Vec2(telescope.RoomZoomPosition));
    EXPECT_TRUE(Save().treehouse.usedTelescope);
    ReadBalloon();
    EXPECT_EQ(telescope.cam->orthographicSize, telescope.StartScale);
    EXPECT_EQ(SkyPosition(telescope), Vec2(telescope.StartPosition));

    Fling({0.5f, 0.5f}, {0.6f, 0.5f});
    // Closing the intro moved the sky to StartPosition; closing this second balloon must leave it
    // where the player dragged it.
    const Vec2 chosen = SkyPosition(telescope);
    TapText(telescope);
    ASSERT_TRUE(Monologue().isShowing);
    EXPECT_FALSE(telescope.closeButton->isShowing);
    StepSeconds(1);
    ReadBalloon();
    EXPECT_EQ(SkyPosition(telescope), chosen);
    EXPECT_TRUE(telescope.closeButton->isShowing);
}

}  // namespace
}  // namespace game
