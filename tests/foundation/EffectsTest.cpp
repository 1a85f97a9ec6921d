/*
 * Runs the visual effects over simulated time and samples them at chosen moments. Scenes are built
 * from YAML, time is advanced by frames or seconds, and then positions, colours, scales or active
 * states are read. Sampling times mostly lie a little before or after a phase ends, so frame
 * length does not decide the outcome.
 */
#include "engine/render/Material.h"
#include "foundation/effects/MaterialEffects.h"
#include "foundation/effects/ScreenShake.h"
#include "foundation/effects/SnowStorm.h"
#include "foundation/relays/AnimationCallback.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class EffectsTest : public EngineTest {
protected:
    // The base of the explosion is the window itself at the origin and the shard sits at x = 1, so
    // the burst drives it towards larger x. Breaking starts by itself one second after the window
    // is enabled.
    static SceneObject& Window() {
        return Build(R"(
            WindowBreaker: {PieceHolder: Pieces, ExplosionBase: self, BreakOnEnable: true, Delay: 1, Explosionforce: 3}
            children: [{name: Pieces, children: [{name: Shard, at: [1, 1, 0], RigidBody: {}, model: {box: [1, 1, 1], color: pane}}]}])");
    }
};

TEST_F(EffectsTest, AShakeRestsWhilePausedAndEndsWhereItBegan) {
    SceneObject& rig = Build("{at: [1, 2, 3], ScreenShake: {}}");
    // Taken before any shaking, as the resting place that the later checks refer to.
    const Vec3 home = rig.Position();
    rig.Require<ScreenShake>().StartShaking(5, 0);
    Step(5);
    // The second shake begins while the first is running. It must keep the original resting place
    // and not adopt the displaced one, or the exact comparison at the end fails.
    rig.Require<ScreenShake>().ShakeForSeconds(0.1f, 1, true);
    StepSeconds(0.5f);
    EXPECT_NE(rig.Position(), home);
    EXPECT_LE(glm::distance(rig.Position(), home), 0.1f);

    Time::SetScale(0);
    const Vec3 paused = rig.Position();
    // Two paused seconds exceed the shake's one second, so it would have ended here if it ignored
    // the time scale.
    StepSeconds(2);
    EXPECT_EQ(rig.Position(), paused);
    Time::SetScale(1);
    // 0.5 + 0.6 seconds of running time is just past the duration of 1.
    StepSeconds(0.6f);
    EXPECT_EQ(rig.Position(), home);
}

TEST_F(EffectsTest, AWindowBurstsFadesAndGoes) {
    SceneObject& window = Window();
    SceneObject& shard = *window.FindBelow("Shard");
    EXPECT_FALSE(shard.IsActive());
    // One second of delay plus 0.65 of flight: the shard has moved and is partly faded. By 1.85
    // seconds the whole window is off.
    StepSeconds(1.65f);
    EXPECT_GT(shard.Position().x, 1.5f);
    EXPECT_LT(shard.Require<MeshRenderer>().OwnMaterial()->GetColor().a, 0.7f);
    StepSeconds(0.2f);
    EXPECT_FALSE(window.IsActive());
}

TEST_F(EffectsTest, AWindowSwitchedOffInTimeStaysWhole) {
    SceneObject& window = Window();
    window.SetActive(false);
    StepSeconds(2);
    // With the window off, IsActive on a child would be false in any case; IsActiveSelf shows
    // whether the pending break switched the pieces on.
    EXPECT_FALSE(window.FindChild("Pieces")->IsActiveSelf());
}

TEST_F(EffectsTest, PulsesAndHeartBeatsKeepTheirTiming) {
    SceneObject& pulse = Build("PulseAnimation: {maxScale: 3, timeUntillEnd: 0.5, timeForOnePulse: 1}");
    SceneObject& heart = Build("HeartBeatAnimation: {maxScale: 3, tToReachMax: 0.6, timeForOnePulse: 1}");
    StepSeconds(0.6f);
    EXPECT_EQ(pulse.LocalScale().x, 3);
    EXPECT_NEAR(heart.LocalScale().x, 3, 0.05f);
    // The total is now 1.02 seconds, just past one period of 1, so both scales are back near their
    // start.
    StepSeconds(0.42f);
    EXPECT_LT(pulse.LocalScale().x, 1.3f);
    EXPECT_NEAR(heart.LocalScale().x, 1, 0.05f);
}

TEST_F(EffectsTest, AFloaterTravelsBetweenItsTurningPoints) {
    SceneObject& buoy = Build("Floater: {}");
    // Exact comparison works only because the floater lands precisely on its turning points; one
    // that stepped past them would keep StepUntil from succeeding.
    EXPECT_TRUE(StepUntil([&] { return buoy.LocalPosition().y == -0.3f; }));
    EXPECT_TRUE(StepUntil([&] { return buoy.LocalPosition().y == 0.3f; }));
}

TEST_F(EffectsTest, SnowTrailsComeAndGoUntilTheStormIsDisabled) {
    auto& storm = Build(R"(
        SnowStorm: {snow: Snow, trails: Trails, playTime: 1, waitTime: 1}
        children: [{name: Snow, ParticleSystem: {}}, {name: Trails, ParticleSystem: {}}])")
                      .Require<SnowStorm>();
    // Samples fall at 0.5, 1.5, 2.5 and 3.5 seconds, the middle of each one-second phase.
    for (const bool isGusting : {true, false, true, false}) {
        StepSeconds(0.5f);
        EXPECT_EQ(storm.trails->IsPlaying(), isGusting);
        StepSeconds(0.5f);
    }
    // The loop ends at 4 seconds, where the next gust is due, so silence at 4.5 comes from
    // disabling the storm.
    storm.SetEnabled(false);
    StepSeconds(0.5f);
    EXPECT_FALSE(storm.trails->IsPlaying());
}

TEST_F(EffectsTest, GammaCorrectionIsUndone) {
    SceneObject& prop =
        Build("{model: {box: [1, 1, 1], color: white}, GammaCorrrection: {applyGammaCorrection: true}}");
    const auto material = prop.Require<MeshRenderer>().OwnMaterial();
    material->SetColor({0.2f, 0.2f, 0.2f, 0.5f});
    Step(2);
    // 1.055 x 0.2^(1/2.4) - 0.055 is about 0.485. Two frames are stepped to show that the
    // correction is not applied on top of itself, which would give a brighter value.
    EXPECT_NEAR(material->GetColor().r, 0.485f, 0.01f);
    prop.Require<GammaCorrrection>().applyGammaCorrection = false;
    Step(2);
    EXPECT_NEAR(material->GetColor().r, 0.2f, 0.001f);
    // Alpha is left out of the conversion in both directions.
    EXPECT_EQ(material->GetColor().a, 0.5f);
}

TEST_F(EffectsTest, AClipsEventWithATextRaisesOnlyTheTextEvent) {
    SceneObject& prop = Build(R"(
        AnimationCallback:
          eventWithIntCallback: {call: SetActive, on: Number, arg: false}
          eventWithStringCallback: {call: SetActive, on: Word, arg: false}
        children: [{name: Number}, {name: Word}])");
    // Both parameters are filled in, and the text takes precedence: Number stays on although its
    // event is set up as well.
    prop.Require<AnimationCallback>().OnAnimationEvent({.intParameter = 2, .stringParameter = "open"});
    EXPECT_TRUE(prop.FindChild("Number")->IsActive());
    EXPECT_FALSE(prop.FindChild("Word")->IsActive());
}

}  // namespace
}  // namespace game
