#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Plays, or closes, the puzzle that the minigames test has just opened.
class MinigameTest : public Component {
public:
    static void Describe(Type<MinigameTest>& type);

    virtual void Test() = 0;
};

/// Asks the open puzzle to close as soon as it takes the request, and waits until it has closed. After `patience`
/// seconds it gives up with an error.
Routine CloseOpenPuzzle(float patience);

/// The testers of puzzles that are only opened and closed again.
class ClosingMinigameTest : public MinigameTest {
public:
    static constexpr float kClosingPatience = 10;

    static void Describe(Type<ClosingMinigameTest>& type);

    /// Closes the current puzzle.
    void Test() override { StartRoutine(CloseOpenPuzzle(kClosingPatience)); }
};

#define DECLARE_CLOSING_TEST(Name)                                                   \
    class Name : public ClosingMinigameTest {                                        \
    public:                                                                          \
        static void Describe(Type<Name>& type) { type.Base<ClosingMinigameTest>(); } \
    };

DECLARE_CLOSING_TEST(SafeTest)
DECLARE_CLOSING_TEST(ShuffleTest)
DECLARE_CLOSING_TEST(SurveillanceTest)
DECLARE_CLOSING_TEST(TelescopeTest)
DECLARE_CLOSING_TEST(ToyTest)
DECLARE_CLOSING_TEST(TreehouseTest)
DECLARE_CLOSING_TEST(CakeTest)

#undef DECLARE_CLOSING_TEST

}  // namespace game
