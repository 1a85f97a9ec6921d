/*
 * Covers the choice of layout, the lending of zoom textures, wall layers, camera framing,
 * environment presets and the achievements for time played. Each test builds just the managers it
 * needs from a short scene description. The screen size and stored preferences must be set before
 * the code that reads them runs, because a manager may decide once and keep to it.
 */
#include "core/CoreTest.h"
#include "core/DataManager.h"
#include "core/camera/CameraZoomSettings.h"
#include "core/environment/EnvironmentManager.h"
#include "core/platform/PlatformManager.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "engine/services/Profile.h"
#include "engine/storage/Preferences.h"

namespace game {
namespace {

using ManagersTest = CoreTest;

TEST_F(ManagersTest, TheLayoutIsDecidedOnceByTheFirstPlatformManager) {
    Screen::SetSize({1080, 1920});
    Build("PlatformManager: {}");
    Screen::SetSize({1200, 1920});
    const Ref<SceneObject> second = &Build("PlatformManager: {}");
    // The step lets the second manager be removed while its object stays. The layout decided at
    // 1080 by 1920 holds although the screen has changed since.
    Step();
    EXPECT_TRUE(PlatformManager::IsPortrait());
    EXPECT_EQ(second->Get<PlatformManager>(), nullptr);
    EXPECT_TRUE(Build("PlatformActivator: {MobilePortrait: true}").IsActive());
    EXPECT_FALSE(Build("PlatformActivator: {MobileLandscape: true, Desktop: true}").IsActive());

    // Shutting down clears the decision, so the next manager decides afresh.
    Frame::Shutdown();
    Build("PlatformManager: {}");
    EXPECT_EQ(PlatformManager::Instance()->UsedPlatform, Platform::MOBILE_LANDSCAPE);
}

TEST_F(ManagersTest, ZoomTexturesAreLentLongestFreeFirst) {
    auto& utility = Build("UtilityManager: {ZoomTextures: [[8, 8], [8, 8], [8, 8]]}").Require<UtilityManager>();
    const auto all = utility.ZoomTextures;
    EXPECT_EQ(utility.GetFreeZoomTexture(), all[0]);
    EXPECT_EQ(utility.GetFreeZoomTexture(), all[1]);
    utility.FreeZoomTexture(all[0]);
    utility.FreeZoomTexture(nullptr);
    // The third texture has been free from the start and the first was returned a moment ago, so
    // the third goes out before it. Returning null adds nothing to the queue, so the request after
    // these two finds none and gets null with an error.
    EXPECT_EQ(utility.GetFreeZoomTexture(), all[2]);
    EXPECT_EQ(utility.GetFreeZoomTexture(), all[0]);
    EXPECT_EQ(utility.GetFreeZoomTexture(), nullptr);
    EXPECT_EQ(TakeErrors(), "Unable to find free render texture.\n");
}

TEST_F(ManagersTest, OnlyTheStandingWallsCanBeHit) {
    UtilityManager& utility = EnterGame();
    utility.SetDefaultAndActiveWallLayers(1);
    // With 1 passed, the mask holds the default layer, Wall0 and Wall3 and no other layer.
    EXPECT_EQ(utility.defaultAndActiveWallLayers, LayerMask::Named({"Default", "Wall0", "Wall3"}));
}

TEST_F(ManagersTest, APortraitFramingShrinksWithItsZoom) {
    Screen::SetSize({1080, 1920});
    // A factor of 1.5 lies past the end of the range from 0 to 1, so the expected size also pins
    // how Lerp treats such a factor.
    const auto closer = CameraZoomSettings::Lerp(CameraZoomSettings::DEFAULT, {.zoom = 2}, 1.5f);
    EXPECT_FLOAT_EQ(closer.OrthographicSizePortrait(), 6.125f);
}

TEST_F(ManagersTest, EveryEnvironmentHasAPresetAndTheInterfaceGetsNoVignette) {
    auto& manager = Build(R"(
        DataManager: {environmentData: environments/presets}
        EnvironmentManager: {cam: World, light1: Key, PostProcessingBehaviour: World, PostProcessingBehaviour3DUI: Models}
        children:
          - {name: World, Camera: {}, PostProcessing: {}}
          - {name: Models, PostProcessing: {}}
          - {name: Key, Light: {}})")
                        .Require<EnvironmentManager>();
    // Going through the enumeration means that a type added without a preset fails here.
    for (const Enumerator& type : Enumerators<EnvironmentType>()) {
        manager.Change(static_cast<EnvironmentType>(type.value));
        EXPECT_EQ(manager.cam->backgroundColor, manager.currentEnvironment->backgroundColor);
        EXPECT_TRUE(manager.PostProcessingBehaviour->profile->vignette.enabled);
        EXPECT_FALSE(manager.PostProcessingBehaviour3DUI->profile->vignette.enabled);
    }

    // SetCurrent records the environment without applying it, so the camera keeps the colour of
    // the last Change. The check needs House to differ in colour from the last type in the loop.
    manager.SetCurrent(EnvironmentType::House);
    EXPECT_NE(manager.cam->backgroundColor, manager.currentEnvironment->backgroundColor);
    EXPECT_EQ(manager.OverwritePostProcessingProfile(nullptr), nullptr);
    EXPECT_EQ(manager.PostProcessingBehaviour3DUI->profile, nullptr);
}

TEST_F(ManagersTest, PlayTimeCountsOnWhilePausedAndRoomTimeNeedsATile) {
    Launch();
    EnterGame();
    // Both times start just short of their goals. After 0.4 seconds the game time is 17999.9, and
    // 0.2 more at time scale 0 bring it past 18000. The room time would pass 1800 as well, but
    // without a tile it does not count.
    Preferences::SetFloat("TIME_SPENT_IN_GAME", 17999.5f);
    Preferences::SetFloat("TIME_SPENT_IN_ROOM", 1799.9f);
    SceneObject& timer = Build("GameTimer: {PlayTimeAchievement: played, TimeInRoomAchievement: stayed}");
    StepSeconds(0.4f);
    EXPECT_EQ(Profile::Progress("played"), 0);
    Time::SetScale(0);
    StepSeconds(0.2f);
    EXPECT_EQ(Profile::Progress("played"), 100);
    EXPECT_EQ(Profile::Progress("stayed"), 0);
    timer.SetActive(false);
    // Switching the timer off is what writes the time played to the preferences.
    EXPECT_GE(Preferences::GetFloat("TIME_SPENT_IN_GAME"), 18000);
}

}  // namespace
}  // namespace game
