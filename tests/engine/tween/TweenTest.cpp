/*
 * Tests the easing curves by themselves, then tweens running on objects as frames pass. A tween
 * belongs to an object or, failing that, to the scene, and ends without completing when it is
 * cancelled or its owner goes. Completions run during a step and not inside the call that starts
 * the tween, so the tests count them in a member and step before they check.
 */
#include "engine/tween/Tween.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

class TweenTest : public EngineTest {
protected:
    Action Count() {
        return [this] { ++completions; };
    }

    SceneObject& object = SceneObject::Create("Thing");
    int completions = 0;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const auto& [name, value] : Enumerators<Ease>()) {
        const auto ease = static_cast<Ease>(value);
        EXPECT_EQ(Evaluate(ease, 0), 0) << name;
        EXPECT_EQ(Evaluate(ease, 1), 1) << name;
        for (int i = 0; i < 1000; ++i) {
            // Neighbouring samples lie a thousandth apart, so the bound of 0.05 leaves room for
            // steep curves but not for a break between two pieces.
            ASSERT_NEAR(Evaluate(ease, i / 1000.0f), Evaluate(ease, (i + 1) / 1000.0f), 0.05f) << name << " at " << i;
        }
    }
    // Worked from the formulas: OutCubic at 0.5 is 1 - 0.5^3 = 0.875, InOutQuad at 0.75 is 1 - 2 *
    // 0.25^2 = 0.875, and OutExpo at 0.1 is 1 - 2^-1 = 0.5.
    const std::tuple<Ease, float, float> known[] = {
        {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutCirc, 0.5f, 0.866f}, {Ease::InOutSine, 0.25f, 0.1464f}, {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::OutExpo, 0.1f, 0.5f},   {Ease::OutBounce, 0.5f, 0.7656f}};
    for (const auto& [ease, time, progress] : known)
        EXPECT_NEAR(Evaluate(ease, time), progress, 1e-3) << EnumName(ease);
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsAndWritesOnlyItsAxis) {
    // Tweens go on although their object is inactive.
    object.SetActive(false);
    Tween::MoveLocalX(object, 4, 1).Delay(0.5f).OnComplete(Count());
    Tween::MoveLocalY(object, 3, 1.5f);
    StepSeconds(0.25f);
    // Moves the object during the delay. The tween along x has to start from this 2, not from the
    // 0 that held when it was made.
    object.SetLocalPosition({2, object.LocalPosition().y, 7});
    StepSeconds(0.75f);
    // After one second x is half of the way from 2 to 4 and y is two thirds of the way to 3.
    // Nobody tweens z, so it keeps the 7.
    EXPECT_LT(distance(object.LocalPosition(), Vec3(3, 2, 7)), 1e-3);
    StepSeconds(0.5f);
    EXPECT_EQ(object.LocalPosition(), Vec3(4, 3, 7));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::IsTweening(object));
}

TEST_F(TweenTest, RotationsTakeTheShortestArcUnlessToldToGoAround) {
    object.SetLocalEuler({0, 350, 0});
    Tween::RotateY(object, 30, 1);
    StepSeconds(0.5f);
    // From 350 to 30 the short way is 40 degrees through zero, so halfway is 370, or 10. The long
    // way would pass 190.
    EXPECT_NEAR(object.LocalEuler().y, 10, 0.01);
    StepSeconds(0.5f);

    Tween::RotateLocalX(object, 150, 1);
    StepSeconds(1);
    // Compared as whole rotations, because different Euler angles can describe the same one.
    EXPECT_LT(Angle(object.LocalRotation(), Euler(150, 30, 0)), 0.1);

    object.SetLocalEuler({0, 0, 0});
    Tween::RotateAround(object, kUp, 540, 1);
    StepSeconds(0.5f);
    // Half of 540. By the shortest arc the turn would shrink to 180 and stand at 90 here.
    EXPECT_NEAR(object.LocalEuler().y, 270, 0.01);
}

TEST_F(TweenTest, PingPongMakesWholeRoundTrips) {
    Tween::Scale(object, Vec3(2), 0.5f).PingPong(2).OnComplete(Count());
    // Two round trips are four legs of half a second: 1 to 2, back to 1, and the same again. The
    // check before each leg shows that completion waits for the last.
    for (const float scale : {2, 1, 2, 1}) {
        EXPECT_EQ(completions, 0);
        StepSeconds(0.5f);
        EXPECT_NEAR(object.LocalScale().x, scale, 1e-3);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, OnlyUnscaledAndZeroLengthTweensGoOnInAPause) {
    Time::SetScale(0);
    Color color;
    Tween::MoveX(object, 1, 0.5f);
    Tween::Value(object, Color::Clear(), Color::White(), 0.5f, [&](Color value) { color = value; }).Unscaled();
    // Has no length, so it needs no time to pass: it ends in the next step even while time stands
    // still, though not inside this call.
    Tween::MoveY(object, 1, 0).OnComplete(Count());
    EXPECT_EQ(completions, 0);
    StepSeconds(1);
    // The scaled move along x has not left 0, while y has jumped to 1.
    EXPECT_EQ(object.Position(), Vec3(0, 1, 0));
    EXPECT_EQ(color, Color::White());
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CancellingSkipsCompletionAndAStaleIdCancelsNothing) {
    // Has run and ended by the next step, so its id is out of date when Cancel is called on it
    // below.
    const Tween stale = Tween::DelayedCall(object, 0, {});
    Step();
    SceneObject& other = SceneObject::Create("Other");
    const Tween survivor = Tween::DelayedCall(other, 0.1f, Count());
    Tween::DelayedCall(object, 0.1f, Count());
    Tween::MoveX(object, 1, 0.1f).OnComplete(Count());
    // Should the new tweens have taken over the old one's place, its id must still not reach them.
    stale.Cancel();
    Tween::Cancel(object);
    EXPECT_TRUE(survivor.IsRunning());
    StepSeconds(0.2f);
    // The one completion is the survivor's; both tweens on the first object were cancelled without
    // theirs.
    EXPECT_EQ(completions, 1);

    Tween::DelayedCall(0.1f, Count());
    Tween::CancelAll();
    StepSeconds(0.2f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ACompletionMayStartCancelDestroyAndThrow) {
    SceneObject& other = SceneObject::Create("Other");
    Tween victim;
    Tween::DelayedCall(object, 0, [&] {
        victim.Cancel();
        // Adds tweens while the running ones are being updated, enough to make a growing list move
        // in memory under the caller.
        for (int i = 0; i < 100; ++i) Tween::DelayedCall(other, 0, Count());
        object.Destroy();
        throw std::runtime_error("snapped");
    });
    // The callback holds victim by reference and runs in the first step, so it sees the tween
    // assigned here. Both are due in that step, and the first cancels the second.
    victim = Tween::DelayedCall(other, 0, Count());
    Tween::MoveX(object, 1, 0.1f).OnComplete(Count());
    Step();
    // The victim is cancelled, and the new calls wait for a later step despite having no delay.
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(TakeErrors(), HasSubstr("snapped"));
    StepSeconds(0.2f);
    // The hundred belong to the other object. The move on the destroyed one ended without
    // completing.
    EXPECT_EQ(completions, 100);
}

TEST_F(TweenTest, OnlyATweenWithAnEndMovesSomething) {
    Tween::DelayedCall(object, 1, Count());
    Tween::RotateY(object, 90, 1).Loop();
    Tween::Value(object, 0.0f, 1.0f, 1, [](float) {}).PingPong();
    // A delayed call moves nothing, and a loop or ping-pong without a count has no end to wait
    // for.
    EXPECT_FALSE(Tween::IsAnyMoving());
    Tween::MoveX(object, 1, 0.5f).Delay(0.5f);
    // Counts as moving even while it waits out its delay.
    EXPECT_TRUE(Tween::IsAnyMoving());
    StepSeconds(1.1f);
    EXPECT_FALSE(Tween::IsAnyMoving());
}

TEST_F(TweenTest, ACallWithoutAnObjectDiesWithItsScene) {
    Tween::DelayedCall(0.1f, Count());
    // With no object to belong to, the call is tied to the scene and goes when that is unloaded.
    Scenes::UnloadAll();
    StepSeconds(0.2f);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace engine
