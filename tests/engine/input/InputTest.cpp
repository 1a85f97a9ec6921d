/*
 * Feeds pointer and finger events ahead of a frame and checks how Step hands them out as mouse
 * state and touches.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using Pointer = EngineTest;

TEST_F(Pointer, AWholeDragInOneFrameIsSeenEdgeByEdgeAsTouchZero) {
    InputFeed::MovePointer({10, 10});
    InputFeed::SetButton(MouseButton::Left, true);
    InputFeed::MovePointer({30, 10});
    InputFeed::SetButton(MouseButton::Left, false);
    InputFeed::MovePointer({90, 10});

    // The five events queued above come out over three frames, one edge at a time. The last move,
    // to 90, follows the release and so belongs to no touch.
    const std::pair<TouchPhase, float> frames[] = {
        {TouchPhase::Began, 10}, {TouchPhase::Moved, 30}, {TouchPhase::Ended, 30}};
    for (const auto& [phase, x] : frames) {
        Step();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
        EXPECT_EQ(Input::GetTouch(0).position.x, x);
        EXPECT_EQ(Input::WasPressed(), phase == TouchPhase::Began);
        EXPECT_EQ(Input::WasReleased(), phase == TouchPhase::Ended);
    }
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(Pointer, TheFirstFingerIsTheMouseUntilFocusIsLost) {
    InputFeed::SetFinger(41, {5, 5}, true);
    InputFeed::SetFinger(42, {70, 70}, true);
    Step();
    // Finger 41 came down first and leads the mouse; 42 is only a touch.
    EXPECT_TRUE(Input::WasPressed());
    EXPECT_EQ(Input::MousePosition(), Vec2(5, 5));
    EXPECT_EQ(Input::TouchCount(), 2);
    InputFeed::ReleaseAll();
    Step();
    // Canceled lasts one frame, then the touch is gone.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace engine
