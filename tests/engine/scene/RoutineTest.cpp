/*
 * Tests the coroutines and delayed calls of a component: when they begin, which clock they follow
 * and what ends them. The tests start them on one shared owner and move the frames on by hand,
 * while count and open carry results out of the routines and conditions into them.
 */
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Routines : public EngineTest {
protected:
    Routine Count() {
        // The wait sits in the loop's step, so count rises once before the first wait and once per
        // frame after it.
        for (;; co_await NextFrame()) ++count;
    }

    Routine After(float seconds, Action action) {
        co_await WaitSeconds(seconds);
        action();
    }

    Routine Nested(Action inner) {
        co_await After(0.1f, inner);
        ++count;
        co_await WaitUntil([this] { return open; });
        ++count;
    }

    Ref<Component> owner = &SceneObject::Create("owner").Add<Component>();
    int count = 0;
    bool open = false;
};

TEST_F(Routines, RunAtOnceOutliveDisablingAndEndWithDeactivation) {
    const RoutineId id = owner->StartRoutine(Count());
    EXPECT_EQ(count, 1);
    owner->SetEnabled(false);
    Step(2);
    // One from the start itself and two from the frames: disabling the component stops nothing.
    EXPECT_EQ(count, 3);
    owner->Object().SetActive(false);
    owner->Object().SetActive(true);
    Step();
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(id.IsRunning());
}

TEST_F(Routines, AtTimeScaleZeroFramesGoOnAndSecondsStall) {
    owner->StartRoutine(Count());
    owner->StartRoutine(After(0.5f, [&] { open = true; }));
    Time::SetScale(0);
    Step(60);
    // Sixty frames on top of the first count, though no scaled time has passed.
    EXPECT_EQ(count, 61);
    EXPECT_EQ(Time::Delta(), 0);
    Time::SetScale(1);
    // The paused frames added nothing to the half second: 29 steps fall short of it and the 30th
    // completes it.
    Step(29);
    EXPECT_FALSE(open);
    Step();
    EXPECT_TRUE(open);
}

TEST_F(Routines, NestAndWaitForConditions) {
    owner->StartRoutine(Nested([] {}));
    StepSeconds(1);
    EXPECT_EQ(count, 1);
    open = true;
    Step();
    EXPECT_EQ(count, 2);
}

TEST_F(Routines, EndWhenTheyDestroyTheirOwnObjectOrFail) {
    // Already true, so a count of 0 at the end cannot come from a routine still waiting for it.
    open = true;
    owner->StartRoutine(Nested([] { throw std::runtime_error("broken"); }));
    StepSeconds(1);
    EXPECT_EQ(TakeErrors(), "Component on owner: broken\n");
    owner->StartRoutine(Nested([&] { owner->Object().DestroyNow(); }));
    StepSeconds(1);
    // Both actions end the routine inside the inner After, so Nested reaches neither of its
    // increments.
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(owner);
}

TEST_F(Routines, DelayedCallsSurviveDeactivationAndDieWithTheirOwner) {
    // The amounts 1, 10 and 100 make the sum tell which calls ran. The last is due after two
    // seconds, but its owner is destroyed after one.
    owner->Delay(0.1f, [&] { count += 1; });
    owner->Delay(0.1f, [&] { count += 10; }).Cancel();
    owner->Delay(2, [&] { count += 100; });
    owner->Object().SetActive(false);
    StepSeconds(1);
    owner->Object().Destroy();
    StepSeconds(2);
    EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace engine
