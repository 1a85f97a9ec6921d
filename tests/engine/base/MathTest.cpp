/*
 * Pins down the conventions of the math helpers, such as turning direction, axis order, angle
 * ranges and rounding, and the repeatability of RandomStream.
 */
#include "engine/base/Math.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/Random.h"

namespace engine {

TEST(Space, YawTurnsClockwiseFromAboveAndEulerAppliesZThenXThenY) {
    EXPECT_LT(glm::distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    // Rolled, right points up; pitched, up points forward; yawed, forward points right.
    EXPECT_LT(glm::distance(Euler(90, 90, 90) * kRight, kRight), 1e-5f);
    EXPECT_LT(glm::distance(LookRotation({1, -1, 1}) * kForward, Normalized(Vec3(1, -1, 1))), 1e-5f);
}

TEST(Space, EulerAnglesReadBackInRangeWithQuarterTurnsExact) {
    Quat turned = Euler(0, 0, 0);
    for (int quarter = 1; quarter <= 12; ++quarter) {
        turned = turned * Euler(0, -90, 0);
        // Compared exactly, so errors must not pile up over twelve products: quarter 1 reads 270,
        // quarter 4 reads 0.
        EXPECT_EQ(EulerAngles(turned), Vec3(0, (12 - quarter) % 4 * 90, 0));
    }
    EXPECT_EQ(EulerAngles(Euler(-90, 180, 0)), Vec3(270, 180, 0));
    EXPECT_LT(glm::distance(EulerAngles(Euler(-20, 200, 35)), Vec3(340, 200, 35)), 1e-3f);
    // A quaternion of zeros can't be normalised and reads as no rotation.
    EXPECT_EQ(EulerAngles(Quat(0, 0, 0, 0)), Vec3(0));
}

TEST(Space, InterpolationClampsAndTakesTheShortestArc) {
    EXPECT_EQ(Lerp(2.0f, 4.0f, 7), 4);
    // Goes through 0, not the long way through 180.
    EXPECT_EQ(EulerAngles(Slerp(Euler(0, 315, 0), Euler(0, 45, 0), 0.5f)).y, 0);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    // Halves go to the even neighbour.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(RandomStream, RepeatsForASeedAndExcludesTheUpperBound) {
    RandomStream first(7), second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int drawn = first.Range(-1, 3);
        EXPECT_EQ(drawn, second.Range(-1, 3));
        seen.insert(drawn);
    }
    // All four values must turn up within the 200 draws.
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

}  // namespace engine
