/*
 * Tests clips written in YAML: how an Animator moves through its states, poses objects, sets
 * fields and calls methods, and how a Curve reads its keys. The fixture builds a chest whose
 * ClipListener is both the target of keyed fields and the receiver of events. Tests set parameters
 * or call Play, let time pass with Step or StepSeconds, then compare the pose and the events heard
 * with values that follow from the clip.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Curve.h"
#include "engine/base/AssetChecks.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Registered by name, since clips refer to its fields and methods as text. Vanish destroys the
// object in the middle of an event call.
class ClipListener : public Component {
public:
    static void Describe(Type<ClipListener>& type) {
        type.Base<Component>()
            .Field("tint", &ClipListener::tint)
            .Field("label", &ClipListener::label)
            .Method("Hear", &ClipListener::Hear)
            .Method("Vanish", [](ClipListener& self) { self.Object().DestroyNow(); });
    }

    void Hear(const AnimationEvent& event) {
        heard.push_back(event.stringParameter.empty() ? std::to_string(event.intParameter) : event.stringParameter);
        heardAt = Object().Require<Animator>().NormalizedTime();
    }

    Color tint = Color::White();
    std::string label = "plain";
    std::vector<std::string> heard;
    float heardAt = 0;
};
REGISTER_COMPONENT(ClipListener);

// Opening lasts one second, and Closing plays it backwards at twice the speed, so in half a
// second. The + in 'at.y+' adds to the lid's own height: 1 at the start, 3 at the end. Emptied
// holds the end of Opening but hides the coin, and 'any' can lead there from whichever state is
// current.
constexpr const char* kChest = R"(
ClipListener: {}
Animator:
  states:
    Shut: {on: {mainTrigger and not locked: Opening}}
    Opening:
      ease: Linear
      keys:
        Lid.rotate.x: {0: 0, 1: 160}
        Lid.at.y+: {0: 0, 1: 2}
        Coin.active: {0: false, 0.5: true}
        tint.a: [1, 0]
        label: {0.5: open}
      events: {0: Hear start, 0.3: Hear 7, 1: Hear end}
      next: {mainTrigger: Closing}
    Closing: {reverse: Opening, speed: 2, next: Shut}
    Emptied: {hold: Opening, keys: {Coin.active: false}}
  any: {floor = 2: Emptied}
children:
  - {name: Lid, at: [5, 1, 0]}
  - {name: Coin, active: false}
)";

class AnimatorTest : public EngineTest {
protected:
    // Members are initialised in order of declaration, so chest has to stay first.
    SceneObject& chest = Build(kChest);
    SceneObject& lid = *chest.FindChild("Lid");
    SceneObject& coin = *chest.FindChild("Coin");
    Animator& animator = chest.Require<Animator>();
    ClipListener& listener = chest.Require<ClipListener>();
};

TEST_F(AnimatorTest, AClipKeysPosesAndFieldsAndCallsMethods) {
    animator.SetTrigger("mainTrigger");
    StepSeconds(0.25f);
    EXPECT_TRUE(Animator::IsAnyPlaying());
    EXPECT_FALSE(coin.IsActive());
    // Only the height is keyed: x stays 9, while y becomes 1 + 2 * 0.75 = 2.5 after 0.75 seconds
    // and the lid turns by 160 * 0.75 = 120 degrees.
    lid.SetLocalPosition({9, 0, 0});
    StepSeconds(0.5f);
    EXPECT_LT(Angle(lid.LocalRotation(), Euler(120, 0, 0)), 0.1);
    EXPECT_LT(distance(lid.LocalPosition(), Vec3(9, 2.5f, 0)), 1e-3);
    EXPECT_NEAR(listener.tint.a, 0.25, 1e-3);
    EXPECT_EQ(listener.label, "open");
    EXPECT_TRUE(coin.IsActive());
    StepSeconds(2);
    EXPECT_THAT(listener.heard, ElementsAre("start", "7", "end"));
    EXPECT_TRUE(animator.IsInState("Opening"));
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_FALSE(Animator::IsAnyPlaying());
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionConsumesIt) {
    animator.SetBool("locked", true);
    animator.SetTrigger("mainTrigger");
    StepSeconds(1);
    EXPECT_TRUE(animator.IsInState("Shut"));
    animator.SetBool("locked", false);
    StepSeconds(0.5f);
    // Opening has half a second left, and 'next' waits for its end. Closing then gets 0.25
    // seconds, at speed 2 half its way, which puts the lid at 1 + 1 = 2.
    animator.SetTrigger("mainTrigger");
    StepSeconds(0.75f);
    EXPECT_TRUE(animator.IsInState("Closing"));
    EXPECT_NEAR(lid.LocalPosition().y, 2, 1e-3);
    StepSeconds(1);
    EXPECT_TRUE(animator.IsInState("Shut"));
    EXPECT_EQ(lid.LocalPosition().y, 1);
    EXPECT_EQ(listener.label, "plain");
}

TEST_F(AnimatorTest, ATimeSavedInAnEventIsRestoredWithoutRaisingItAgain) {
    animator.SetTrigger("mainTrigger");
    StepSeconds(0.4f);
    const int hash = animator.StateHash();
    const float time = listener.heardAt;
    EXPECT_EQ(hash, 22554039) << "saves hold this number";

    chest.SetActive(false);
    listener.heard.clear();
    animator.Play(hash, time);
    chest.SetActive(true);
    // The pose is there before any step: 0.3 into Opening the lid stands at 1 + 2 * 0.3 = 1.6.
    EXPECT_NEAR(lid.LocalPosition().y, 1.6, 1e-3);
    StepSeconds(1);
    EXPECT_THAT(listener.heard, ElementsAre("end"));

    animator.Play(0);
    Step();
    EXPECT_THAT(listener.heard, ElementsAre("end", "start"));
}

TEST_F(AnimatorTest, SwitchingOffRestartsItUnlessItKeepsItsState) {
    for (const bool keeps : {false, true}) {
        TypeOf<Animator>().FindField("keepState")->Set(&animator, &keeps);
        animator.SetInteger("floor", 2);
        Step();
        EXPECT_FALSE(coin.IsActive());
        chest.SetActive(false);
        chest.SetActive(true);
        Step();
        // Being in Shut after a step shows that floor was forgotten too, as 'any' would otherwise
        // lead straight back to Emptied.
        EXPECT_TRUE(animator.IsInState(keeps ? "Emptied" : "Shut"));
        EXPECT_EQ(lid.LocalPosition().y, keeps ? 3 : 1);
    }
}

TEST_F(AnimatorTest, ACloneMovesItsOwnObjects) {
    SceneObject& clone = chest.Clone();
    clone.Require<Animator>().Play("Opening", 1);
    EXPECT_EQ(clone.FindChild("Lid")->LocalPosition().y, 3);
    EXPECT_EQ(lid.LocalPosition().y, 1);
}

TEST_F(AnimatorTest, LoopsFollowItsSpeedAndBlendsStartFromThePoseBefore) {
    SceneObject& wheel = Build(R"(
ClipListener: {}
Animator:
  speed: 2
  states:
    Spin: {loop: true, ease: Linear, keys: {at.x: [0, 8]}, events: {1: Hear}, on: {stop: Rest}}
    Rest: {blend: 1}
)");
    // At speed 2 this makes 2.5 rounds: two events, and x halfway to 8. The blend of 1 then takes
    // half a second, so after 0.25 seconds x has gone from 4 to 2.
    StepSeconds(1.25f);
    EXPECT_FALSE(Animator::IsAnyPlaying()) << "a loop has no end";
    EXPECT_EQ(wheel.Require<ClipListener>().heard.size(), 2u);
    EXPECT_NEAR(wheel.Position().x, 4, 0.01);
    wheel.Require<Animator>().SetTrigger("stop");
    StepSeconds(0.25f);
    EXPECT_NEAR(wheel.Position().x, 2, 0.01);
    StepSeconds(0.3f);
    EXPECT_EQ(wheel.Position().x, 0);
}

TEST_F(AnimatorTest, AnEventMayDestroyItsObjectAndEmptyStatesMayChaseEachOther) {
    const Ref<SceneObject> doomed =
        &Build("{ClipListener: {}, Animator: {states: {A: {events: {0.1: [Vanish, Hear]}}}}}");
    // Neither state has any length, so following 'next' without a limit would never come back from
    // the step.
    Build("Animator: {states: {A: {next: B}, B: {next: A}}}");
    StepSeconds(0.2f);
    EXPECT_FALSE(doomed);
}

TEST_F(AnimatorTest, MistakesAreReportedWithTheNearestName) {
    const std::pair<const char*, const char*> cases[] = {
        {"A: {keys: {Lud.at: 1}}", "'Lid'"},
        {"A: {keys: {Lid.rotat: 1}}", "'rotate'"},
        {"A: {keys: {Lid.active.x: 1}}", "no such component"},
        {"A: {keys: {at.x: {1: 0, 0: 1}}}", "must rise"},
        {"Idle: {next: Idel}", "'Idle'"},
        {"A: {on: {a or b: A}}", "not a condition"},
        {"A: {events: {0: Nothing}}", "Nothing"},
        {"A: {like: B}, B: {hold: A}", "built on itself"},
    };
    for (const auto& [states, problem] : cases) {
        AssetReport report;
        Build(fmt::format("{{active: false, Animator: {{states: {{{}}}}}, children: [{{name: Lid}}]}}", states))
            .Require<Animator>()
            .Validate(report);
        EXPECT_THAT(report.Problems(), ElementsAre(HasSubstr(problem))) << states;
    }
    AssetReport report;
    animator.Validate(report);
    EXPECT_THAT(report.Problems(), IsEmpty());
}

TEST(CurveTest, ReadsKeysListsAndEases) {
    // A list spreads its keys evenly over 0 to 1, so 0.75 lies midway between 1 and 0.5. A time
    // past the last key gives the last value.
    const std::tuple<const char*, float, float> cases[] = {
        {"{0: 1, 2: 3}", 0.5f, 1.5f},  {"{0: 1, 2: 3}", 9, 3},   {"{0: 0, 1 InQuad: 4}", 0.5f, 1},
        {"[0, 1, 0.5]", 0.75f, 0.75f}, {"OutQuad", 0.5f, 0.75f}, {"2", 0.3f, 2}};
    for (const auto& [text, time, value] : cases)
        EXPECT_FLOAT_EQ(Curve::FromYaml(Yaml::Parse(text))(time), value) << text;
}

}  // namespace
}  // namespace engine
