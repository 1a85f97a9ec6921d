/*
 * Runs the real game scene on a small world of tiles 901 and 902 and checks how play begins, is
 * saved, and is taken over by the exhibition and preview modes. Tests begin with StartIn or with
 * StartExhibition, which sets exhibition mode before the scene starts because the exhibition
 * component is not found without it. Where a change takes a varying number of frames, the tests
 * wait with StepUntil for the tile, scene or orientation they expect.
 */
#include "core/DataManager.h"
#include "core/exhibition/ExpoBuildBehaviour.h"
#include "engine/scene/Frame.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "items/zoom/ZoomMenuButton.h"
#include "support/GameSceneTest.h"
#include "ui/UIManager.h"
#include "ui/overlays/BorderFader.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The real game scene, begun on the first of two tiles.
class GameStartTest : public GameSceneTest {
protected:
    GameStartTest() {
        DefineWorld("Flat", "grid: 901 902\nentrances: [901]",
                    {{901, "Tile: {tileId: 901}"}, {902, "Tile: {tileId: 902}"}});
    }

    static ExpoBuildBehaviour& StartExhibition(std::vector<TileID> showcase, IVec2 screen = kLandscape) {
        engine::Settings::Current().exhibitionMode = true;
        StartIn("Flat", screen);
        auto& exhibition = *Ref(Scenes::FindComponent<ExpoBuildBehaviour>());
        // The short limit and the showcase can be set only once the scene is running, so
        // InputEvent comes last to begin the idle time under the new values.
        exhibition.acceptableInactivityDuration = 2;
        exhibition.allowedTileIds = std::move(showcase);
        exhibition.InputEvent();
        return exhibition;
    }
};

TEST_F(GameStartTest, AGameGoesOnWhereItWasLeft) {
    StartIn("Flat");
    // Coordinates count from 0, so {1, 0} is the second tile of the row, 902, where a fresh start
    // would be on 901.
    Save().location = {"Flat", {1, 0}, 3};
    Restart();
    EXPECT_EQ(TileOnShow(), 902);
    EXPECT_EQ(Orientation(), 3);
    EXPECT_EQ(Mover().GetOrientaton(), 3);
}

TEST_F(GameStartTest, ALocationThatDoesNotExistMeansTheStartTile) {
    StartIn("Flat");
    // The first location names a world that does not exist, the second a place outside the single
    // row of Flat. Both go through the disk and a newly loaded scene.
    for (const SaveLocation& lost : {SaveLocation{"Atlantis"}, SaveLocation{"Flat", {7, 7}}}) {
        Save().location = lost;
        SaveManager::Instance()->SaveLocal();
        SaveManager::Instance()->LoadLocal(0);
        Scenes::Load("Game");
        // These steps let the new scene replace the old one. On the second pass the old scene
        // already shows 251 and would satisfy the wait below.
        Step(3);
        EXPECT_TRUE(StepUntil([] { return TileOnShow() == 251; }));
        EXPECT_THAT(TakeWarnings(), HasSubstr("starting at the start tile"));
    }
}

TEST_F(GameStartTest, LosingFocusSavesAndRegainingItDoesNot) {
    StartIn("Flat");
    // Reloading overwrites the slot in memory, so the flag returned is the one last written to
    // disk.
    const auto reloadedFlag = [] {
        SaveManager::Instance()->LoadLocal(0);
        return Save().house.hasUsedTelescope;
    };
    Save().house.hasUsedTelescope = true;
    Frame::NotifyFocus(false);
    EXPECT_TRUE(reloadedFlag());
    // Memory now differs from the file, so reading true again shows that regaining focus wrote
    // nothing.
    Save().house.hasUsedTelescope = false;
    Frame::NotifyFocus(true);
    EXPECT_TRUE(reloadedFlag());
}

TEST_F(GameStartTest, TheExhibitionSleepsUnlessTheSettingsAskForIt) {
    StartIn("Flat");
    EXPECT_EQ(Scenes::FindComponent<ExpoBuildBehaviour>(), nullptr);
}

TEST_F(GameStartTest, AnIdleExhibitionWarnsShowsOffAndBeginsAnewThroughTheIntro) {
    ExpoBuildBehaviour& exhibition = StartExhibition({{902}});
    Save().house.hasUsedTelescope = true;
    // This is 1.7 seconds past the limit of 2, so the warning is up and its countdown is running.
    StepSeconds(3.7f);
    EXPECT_THAT(exhibition.resettingLabel->text, testing::EndsWith(" in 8"));
    EXPECT_GT(exhibition.bar->Current(), 0.9f);
    InputFeed::MovePointer({5, 5});
    StepSeconds(1.5f);
    EXPECT_LT(exhibition.bar->Current(), 0.1f);

    EXPECT_TRUE(StepUntil([] { return TileOnShow() == 902; }));
    EXPECT_TRUE(UtilityManager::Instance()->expoIdleMode);
    // During the warning a movement merely called it off; in idle mode the same input leads to the
    // intro, and the tap there starts a new game at tile 251.
    InputFeed::MovePointer({50, 50});
    ASSERT_TRUE(StepUntil([] { return Scenes::Main().Name() == "Intro"; }));
    Step(2);
    Tap({50, 50});
    // No utility manager exists until the game scene is back, so it is tested before the tile is
    // asked for.
    EXPECT_TRUE(StepUntil([] { return UtilityManager::Instance() && TileOnShow() == 251; }));
    EXPECT_FALSE(Save().house.hasUsedTelescope);
}

TEST_F(GameStartTest, AnExhibitionWithoutShowcaseTilesStaysWhereItIs) {
    const ExpoBuildBehaviour& exhibition = StartExhibition({});
    // Twenty seconds go far beyond the limit, so idle mode does begin, but an empty list gives it
    // no tile to move to.
    StepSeconds(20);
    EXPECT_TRUE(exhibition.idleMode);
    EXPECT_EQ(TileOnShow(), 901);
}

TEST_F(GameStartTest, TheAttractModeOffersNoMagnifierAndNoHints) {
    StartExhibition({{902}}, kPortrait);
    // The tutorial is started before idle mode sets in, so the check below shows that idle mode
    // ends it.
    TutorialManager::Instance()->StartTutorial();
    ASSERT_TRUE(StepUntil([] { return TileOnShow() == 902; }));
    EXPECT_FALSE(UIManager::Instance()->ZoomMenuButton->Object().IsActive());
    EXPECT_FALSE(TutorialManager::Instance()->IsTutorialRunning());
}

TEST_F(GameStartTest, TheIntroKeepsTheGameOutsideAnExhibition) {
    StartIn("Flat");
    Scenes::Load("Intro");
    Step(3);
    Tap({50, 50});
    // Tile 901 instead of 251 shows that the same tap carries the old game on when exhibition mode
    // is off.
    EXPECT_TRUE(StepUntil([] { return UtilityManager::Instance() && TileOnShow() == 901; }));
}

TEST_F(GameStartTest, ASingleTilesPreviewEndsFromAnyOrientation) {
    StartIn("Flat");
    Mover().SetOrientationInstant(2);
    UtilityManager::Instance()->PreviewTile();
    EXPECT_TRUE(StepUntil([] { return Orientation() == 0; }));

    // The mover follows its own turns again.
    Mover().TurnTo(90, false, 0.5f, Ease::Linear);
    Settle();
    EXPECT_EQ(Orientation(), 1);
}

TEST_F(GameStartTest, ThePreviewTourTurnsTileAfterTileUntilItIsEnded) {
    StartIn("Flat");
    UtilityManager& utility = *UtilityManager::Instance();
    const auto& worlds = DataManager::Instance()->GetWorldNames();
    utility.StartPreviewMode();
    // The tour is pointed at Flat through its index, so Flat has to be in the list of world names.
    utility.previewWorldIndex = static_cast<int>(std::ranges::find(worlds, "Flat") - worlds.begin());

    std::vector<int> turned;
    Mover().rotator->TurnComplete.Add(this, [&] { turned.push_back(TileOnShow()); });
    // The fifth turn is the first one on 902. Ending the tour there lets that tile finish its four
    // turns, and fifteen more seconds bring no ninth.
    ASSERT_TRUE(StepUntil([&] { return turned.size() == 5; }));
    utility.EndPreviewMode();
    StepSeconds(15);
    EXPECT_THAT(turned, ElementsAre(901, 901, 901, 901, 902, 902, 902, 902));
}

}  // namespace
}  // namespace game
