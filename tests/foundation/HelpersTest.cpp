/*
 * Checks the small helpers for directions, strings, easing, chance, deferred calls, pivots and
 * records, mostly against values worked out by hand. The cases lean towards edges such as negative
 * input, a zero weight or a disabled owner.
 */
#include "engine/ui/RectTransform.h"
#include "foundation/Easing.h"
#include "foundation/helpers/CustomClass.h"
#include "foundation/helpers/ExtGameObject.h"
#include "foundation/helpers/ExtInt.h"
#include "foundation/helpers/ExtRectTransform.h"
#include "foundation/helpers/ExtString.h"
#include "foundation/helpers/RandomUtils.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, DirectionsHaveOppositesAndWrap) {
    // Codes come in families: 0 to 3, 6 to 9 and 10 to 13 pair up two apart, 4 and 5 swap, and -1
    // stays as it is.
    for (const auto& [from, to] :
         {std::pair{0, 2}, {3, 1}, {4, 5}, {5, 4}, {6, 8}, {9, 7}, {10, 12}, {13, 11}, {-1, -1}}) {
        EXPECT_EQ(ExtInt::Opposite(from), to);
    }
    // Negative input must wrap upwards: -5 gives 3, whereas the language's own remainder by 4
    // would be -1.
    for (const auto& [from, to] : {std::pair{5, 1}, {-1, 3}, {-4, 0}, {-5, 3}})
        EXPECT_EQ(ExtInt::DirectionModulus(from), to);
}

TEST_F(HelpersTest, SubstringsCountFromEitherEnd) {
    // A final 0 means the end of the text, and a negative start counts back from there.
    EXPECT_EQ(ExtString::SubstringBetween("abcdef", 1, 0), "bcdef");
    EXPECT_EQ(ExtString::SubstringBetween("abcdef", -2, 0), "ef");
    EXPECT_EQ(ExtString::SubstringBetween("x<size=40>y", "<size=", ">"), "40");
    EXPECT_THROW(ExtString::SubstringBetween("abc", 2, 1), std::out_of_range);
}

TEST_F(HelpersTest, EasingsMatchKnownValues) {
    using namespace Easing;
    // The inputs are picked so that the curves give simple values. Cubic::Out at 0.5 is 1 - 0.5^3
    // = 0.875. Elastic and Back go beyond 1 on purpose.
    const std::tuple<float (*)(float), float, float> cases[] = {
        {Quadratic::InOut, 0.75f, 0.875f},
        {Cubic::Out, 0.5f, 0.875f},
        {Quartic::InOut, 0.25f, 0.03125f},
        {Quintic::InOut, 0.75f, 0.984375f},
        {Sinusoidal::Out, 1 / 3.0f, 0.5f},
        {Exponential::InOut, 0.25f, 0.015625f},
        {Circular::In, 0.6f, 0.2f},
        {Elastic::Out, 0.2f, 1.25f},
        {Elastic::InOut, 0.6f, 1.125f},
        {Back::Out, 0.5f, 1.0876975f},
        {Back::InOut, 0.75f, 1.0996818f},
        {Bounce::Out, 0.5f, 0.765625f},
        {Bounce::InOut, 1, 1},
    };
    for (const auto& [ease, k, value] : cases) EXPECT_NEAR(ease(k), value, 1e-5f) << "expected " << value;
}

TEST_F(HelpersTest, ChanceFollowsItsWeightsAndKeepsItsPromise) {
    int counts[3] = {};
    for (int i = 0; i < 4000; ++i) ++counts[RandomUtils::WeightedRandom({3, 0, 1})];
    // Weights 3 and 1 give the first index three quarters of 4000 draws. The standard deviation is
    // about 27, so 120 leaves more than four of them.
    EXPECT_NEAR(counts[0], 3000, 120);
    EXPECT_EQ(counts[1], 0);

    // The helper keeps its state under the key between calls, so the groups of five must follow
    // one another without stray calls.
    for (int cycle = 0; cycle < 20; ++cycle) {
        int hits = 0;
        for (int call = 0; call < 5; ++call) hits += RandomUtils::IsTrueOnceEvery("drip", 5);
        EXPECT_EQ(hits, 1);
    }
}

TEST_F(HelpersTest, AnActionRunsNextFrameOnlyOnAnActiveComponent) {
    auto& owner = Build("EditorHelper: {}").Require<Component>();
    int runs = 0;
    GameObjectExtension::RunNextFrame(owner, [&] { ++runs; });
    // The action must not run inside the call itself.
    EXPECT_EQ(runs, 0);
    Step();
    // The owner is disabled before the second request, which is then dropped with a warning
    // instead of waiting until the owner is enabled.
    owner.SetEnabled(false);
    GameObjectExtension::RunNextFrame(owner, [&] { ++runs; });
    Step(2);
    EXPECT_EQ(runs, 1);
    EXPECT_NE(TakeWarnings(), "");
}

TEST_F(HelpersTest, ANewPivotLeavesTheRectangleWhereItIs) {
    SceneObject& card = Build("rect: {size: [100, 50], pivot: [0, 0]}");
    ExtRectTransform::SetPivot(&RectTransform::Of(card), {1, 1});
    // The pivot moves from the bottom left to the top right corner, so the position has to shift
    // by the full size of 100 x 50 to keep the rectangle in place.
    EXPECT_EQ(card.LocalPosition(), Vec3(100, 50, 0));
}

TEST_F(HelpersTest, ARecordFiresOnceWhenItsValueIsReached) {
    CustomClass tracker;
    int fired = 0;
    tracker.Register(
        "steps", [&] { ++fired; }, 3);
    // 2.0 is too low; 3.2 passes the threshold without equalling it, fires the record and removes
    // it, so 3.0 finds nothing left.
    for (const float value : {2.0f, 3.2f, 3.0f}) tracker.CheckRecords(value);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(tracker.ContainsRecords());
}

}  // namespace
}  // namespace game
