/*
 * Tests the endings: the blend into the final look, the front door that must be broken open, and
 * the bed that completes a save slot. Each test builds its set from tile text, calls the
 * component's methods directly and steps time until the outcome shows in the camera, the UI, an
 * item's state, the save or the profile.
 */
#include "ContentTest.h"
#include "content/endings/AreaEndings.h"
#include "content/endings/BedEndingItem.h"
#include "content/endings/FrontDoorAnimationObject.h"
#include "core/environment/EnvironmentObject.h"
#include "core/services/ServicesManager.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/PostProfile.h"
#include "engine/services/Profile.h"
#include "engine/storage/Preferences.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "ui/credits/EndGameCredits.h"
#include "ui/overlays/BathroomDoorStainFader.h"

namespace game {
namespace {

class EndingsTest : public ContentTest {
protected:
    static Camera& View() { return *UtilityManager::Instance()->worldCamera; }
    // Counts the finishes on the world camera: 1 is the usual one alone, 2 means that an ending's
    // blend is running beside it.
    static size_t Finishes() { return View().Object().GetAll<PostProcessing>().size(); }

    static SuburbsEndingAnimationObject& StartInSuburbs() {
        Start("Tile: {tileId: 901}\nchildren: [{SuburbsEndingAnimationObject: {}}]");
        return The<SuburbsEndingAnimationObject>();
    }

    static void StartInBed() {
        Start(R"(
Tile: {tileId: 901}
children:
  - BedEndingItem:
      {itemId: 90101, AfterCompleteSpawnTileId: 902, EndingTexRef: Safe.open, GameCompletionAchievement: once, SecondCompletionAchievement: twice}
)");
        ServicesManager::Instance()->SignIn();
    }

    // Hiding the monologue stands for the player having read it; the steps around it let the
    // balloon come up and the ending go on.
    static void LieDown() {
        The<BedEndingItem>().ShowFinalBalloon();
        StepSeconds(2);
        Ui().TileMonologue()->Hide();
        StepSeconds(2);
    }
    static int Completions() { return Preferences::GetInt(BedEndingItem::GameCompletionsSaveId); }
};

TEST_F(EndingsTest, TheBlendReachesTheEndingsLookWithoutTouchingTheSharedProfile) {
    SuburbsEndingAnimationObject& ending = StartInSuburbs();
    // Taken before the blend, so the last checks read this very profile even if the camera has
    // been given another by then.
    const auto shared = View().Object().Require<PostProcessing>().profile;
    const float vignette = shared->vignette.opacity;
    ending.SetFadeToLevelEndingEnvironment();
    EXPECT_EQ(Finishes(), 2u);
    StepSeconds(4);
    EXPECT_EQ(Finishes(), 1u);
    EXPECT_EQ(shared->vignette.opacity, vignette);
    EXPECT_NEAR(View().backgroundColor.r,
                DataManager::Instance()->GetEnvironmentObject(EnvironmentType::LevelEnding)->backgroundColor.r, 1e-5f);
    EXPECT_FLOAT_EQ(Ui().StainVignette->Current(), 0.85f);
}

TEST_F(EndingsTest, AnEndingCutShortLeavesNoExtraFinishAndStillReleasesThePlayer) {
    SuburbsEndingAnimationObject& ending = StartInSuburbs();
    ending.StartCutscene();
    ending.SetFadeToLevelEndingEnvironment();
    ending.CloseVignette();
    StepSeconds(0.5f);
    // Switched off half a second in, with the blend still running. The extra finish has to go, yet
    // the release of the player must carry on without the object: still held at 4.5 seconds, free
    // by 5.5.
    ending.Object().SetActive(false);
    StepSeconds(4);
    EXPECT_EQ(Finishes(), 1u);
    EXPECT_TRUE(Ui().cutsceneIsPlaying);
    StepSeconds(1);
    EXPECT_FALSE(Ui().cutsceneIsPlaying);
}

TEST_F(EndingsTest, TheFrontDoorLeadsOutOnlyOnceItHasBrokenOpen) {
    Start(R"(
Tile: {tileId: 901}
children:
  - model: {box: 1}
    Item: {itemId: 90101}
    modules:
      - ModuleInteraction: SECONDARY
      - ModuleInteraction: {condition: FOLLOWUP, interactionObject: {interactionType: PORTAL, interactionString: HouseNew-1-room, transitionType: FADEOUTINFAST}}
    FrontDoorAnimationObject: {FrontDoor: self}
    Animator:
      any: {BreakOpen: Breaking}
      states:
        Shut: {on: {TryOpen: Rattling}}
        Rattling: {events: {0.5: AnimationEnd}, next: Shut}
        Breaking: {events: {2: AnimationEnd}}
)");
    The<FrontDoorAnimationObject>().PushDoor();
    StepSeconds(2);
    // Rattling ended after 0.5 seconds, but a push must not bring FOLLOWUP, the one condition
    // under which the portal is offered.
    EXPECT_EQ(ItemById(90101).State(), Condition::DEFAULT);

    The<FrontDoorAnimationObject>().BreakOpenDoor();
    // Breaking ends at 2 seconds, so 1.5 falls inside it: the view has turned, the player is held
    // and saving is barred.
    StepSeconds(1.5f);
    EXPECT_EQ(Orientation(), 1);
    EXPECT_TRUE(Ui().cutsceneIsPlaying);
    EXPECT_FALSE(SaveManager::Instance()->IsSavePossible());
    EXPECT_TRUE(StepUntil([] { return Save().location.world == "HouseNew-1-room"; }));
    EXPECT_FALSE(UtilityManager::Instance()->HasActiveAnimations());
}

TEST_F(EndingsTest, TheBedSavesACompletedFreshSlotEvenWhileAnAnimationRuns) {
    StartInBed();
    Save().house.snowStormTv = true;
    // Stays marked for the whole test, so the bed's save has to go through with an animation
    // counted as active.
    UtilityManager::Instance()->MarkAnimationAsActive(1);
    LieDown();
    EXPECT_TRUE(StepUntil([] { return Ui().creditsScreen->Object().IsActive(); }, 4));

    SaveManager::Instance()->OpenSaveFilesLocal();
    SaveManager::Instance()->LoadLocal(0);
    EXPECT_TRUE(SaveManager::Instance()->currentFileData->isCompleted);
    EXPECT_TRUE(Save().isStarted);
    EXPECT_FALSE(Save().house.snowStormTv);
    // The bed names 902 as the tile to spawn on afterwards, and in the grid 901 902 that is column
    // 1 of row 0.
    EXPECT_EQ(Save().location.coord, Coordinate(1, 0));
}

TEST_F(EndingsTest, EachSlotCountsOnceAndTheSecondCompletionHasItsOwnAchievement) {
    StartInBed();
    // With one completion on record this slot makes it 2, and lying down again in the same slot
    // must not make it 3. The first achievement stays at 0 because the count does not pass through
    // 1 here.
    Preferences::SetInt(BedEndingItem::GameCompletionsSaveId, 1);
    LieDown();
    LieDown();
    EXPECT_EQ(Completions(), 2);
    EXPECT_EQ(Profile::Progress("once"), 0);
    EXPECT_EQ(Profile::Progress("twice"), Profile::kComplete);
}

}  // namespace
}  // namespace game
