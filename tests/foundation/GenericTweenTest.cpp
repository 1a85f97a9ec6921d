/*
 * Plays tweens on a small object and checks poses, callbacks, sounds and delays at chosen times.
 * Make builds an object at x = 1 with scale 2 and steps one frame, so the tween has started before
 * it is played. Outcomes are read just before or just after the one-second run that these tweens
 * take.
 */
#include "foundation/tweens/GenericTween.h"

#include "engine/audio/Audio.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class GenericTweenTest : public EngineTest {
protected:
    static GenericTween& Make(const std::string& fields) {
        auto& tween = Build("{at: [1, 0, 0], scale: 2, GenericTween: {" + fields + "}}").Require<GenericTween>();
        Step();
        return tween;
    }

    int completions = 0;
    // Counts finished runs, so a callback that is missing or comes twice shows up.
    const Action count = [this] { ++completions; };
};

TEST_F(GenericTweenTest, PosesThatAreLeftOutComeFromTheObjectAlsoInAClone) {
    // The clone is made after the original has started, so it must work from its own pose as well.
    SceneObject& drawer = Make("move: [4, 0, 0], turn: [0, 90, 0]").Object().Clone();
    drawer.Require<GenericTween>().Play(count);
    StepSeconds(0.25f);
    // The two channels ease differently: x has covered an eighth of its 4 units, while the yaw is
    // at about a quarter of 90 degrees.
    EXPECT_NEAR(drawer.LocalPosition().x, 1.5f, 0.1f);
    EXPECT_NEAR(drawer.LocalEuler().y, 22, 2);
    StepSeconds(0.8f);
    EXPECT_EQ(drawer.LocalPosition().x, 5);
    EXPECT_NEAR(drawer.LocalEuler().y, 90, 0.01f);
    EXPECT_EQ(drawer.LocalScale().x, 2);
    EXPECT_EQ(completions, 1);

    // An explicit zero is a value of its own and is not replaced by the object's scale of 2.
    EXPECT_EQ(Make("targetScale: 0").targetScale, Vec3(0));
}

TEST_F(GenericTweenTest, AChannelThatLeavesEarlyReturnsLate) {
    GenericTween& tween = Make("move: [4, 0, 0], positionTimePerc: 0.5");
    tween.ShowTarget();
    tween.Playback(count);
    // The move takes the first half of the way out, hence the second half of the way back: at 0.45
    // seconds it has not begun.
    StepSeconds(0.45f);
    EXPECT_EQ(tween.Object().LocalPosition().x, 5);
    EXPECT_EQ(completions, 0);
    StepSeconds(0.6f);
    EXPECT_EQ(tween.Object().LocalPosition().x, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(GenericTweenTest, StepsStopAtTheLimitButStillCallBack) {
    GenericTween& tween = Make("move: [3, 0, 0], isAdditive: true, hasLimit: true");
    // One unit is gained per call until 4, which is the start at 1 plus the move of 3. The fourth
    // call changes nothing but still reports completion.
    for (const float x : {2, 3, 4, 4}) {
        tween.Playback(count);
        StepSeconds(1.1f);
        EXPECT_FLOAT_EQ(tween.Object().LocalPosition().x, x);
    }
    EXPECT_EQ(completions, 4);
}

TEST_F(GenericTweenTest, UnlimitedStepsAddUp) {
    GenericTween& tween = Make("defaultRotation: [0, 100, 0], isAdditive: true");
    // The fourth step reaches 400 degrees, which reads as 40.
    for (const float yaw : {100, 200, 300, 40}) {
        tween.Play();
        StepSeconds(1.1f);
        EXPECT_NEAR(tween.Object().LocalEuler().y, yaw, 0.1f);
    }
}

TEST_F(GenericTweenTest, ARestoredPoseHoldsOverTheStartPose) {
    SceneObject& door = Build("GenericTween: {}");
    // Build is used instead of Make, because the pose has to be set before the first frame, where
    // the start pose would otherwise be applied.
    door.Require<GenericTween>().SetCurrent({7, 0, 0});
    Step();
    EXPECT_EQ(door.LocalPosition().x, 7);
}

TEST_F(GenericTweenTest, ADepartureBorrowsTheReturnsSoundAfterItsDelay) {
    Audio::Define("creak", 5);
    Build("AudioManager: {}");
    // Only a playback sound is given, so Play falls back on it. It must be silent at 0.4 seconds
    // and audible at 0.6, on either side of the delay.
    Make("AudioEventPlayback: creak, defaultDelay: 0.5").Play();
    StepSeconds(0.4f);
    EXPECT_THAT(Audio::Playing(), testing::IsEmpty());
    StepSeconds(0.2f);
    EXPECT_THAT(Audio::Playing(), testing::ElementsAre("creak"));
}

TEST_F(GenericTweenTest, AGroupRunsBackInMirroredOrder) {
    GenericTween& tween = Make("tweenGroupTime: 2");
    // On the way back the delay is what remains of the group's time: 2 - 0.5 - 0.25 = 1.25.
    EXPECT_FLOAT_EQ(tween.GetDelay(false, 0.5f, 0.25f), 1.25f);
    // 2 - 1.875 is 0.125, which comes back with two decimals as 0.12.
    EXPECT_FLOAT_EQ(tween.GetDelay(false, 1.875f, 0), 0.12f);
}

}  // namespace
}  // namespace game
