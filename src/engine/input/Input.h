#pragma once

#include <string>

#include "engine/base/Math.h"

namespace engine {

enum class MouseButton { Left, Right, Middle };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A key that types a character has that character's lower-case code: `Key('r')`.
enum class Key {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Up = 128,
    Down,
    Left,
    Right,
    Shift,
    Control
};

/// One finger, or the left button, in this frame.
struct Touch {
    bool HasEnded() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
};

/// This frame's input, in screen pixels from the bottom left. The left button is also touch 0, and the other way round.
/// A press and its release each last one frame and never share one.
namespace Input {

Vec2 MousePosition();
Vec2 MouseDelta();
/// Notches turned this frame; positive y is away from the player.
Vec2 Wheel();
bool IsHeld(MouseButton button = MouseButton::Left);
bool WasPressed(MouseButton button = MouseButton::Left);
bool WasReleased(MouseButton button = MouseButton::Left);

/// Counts a touch in the frame it ends, too.
int TouchCount();
/// Throws for an index out of range.
const Touch& GetTouch(int index);

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
/// Like WasPressed, and hides the press from whatever asks later in this frame.
bool ConsumePress(Key key);
bool AnyKeyPressed();
/// Whether the player moved, pressed or held anything this frame.
bool AnyActivity();

/// In g; at rest (0, -1, 0), a device held upright.
Vec3 Acceleration();
bool HasGyroscope();
/// In radians a second; at rest zero.
Vec3 RotationRate();

}  // namespace Input

/// How the window, or a script in its place, reports input. It shows from the next frame on.
namespace InputFeed {

void MovePointer(Vec2 position);
void SetButton(MouseButton button, bool down);
void TurnWheel(Vec2 notches);
void SetKey(Key key, bool down);
/// The first finger down is the pointer.
void SetFinger(int64_t finger, Vec2 position, bool down);
void SetAcceleration(Vec3 acceleration);
void SetRotationRate(Vec3 rate);
/// Lets go of everything, as when the window loses focus. Touches end as canceled.
void ReleaseAll();

}  // namespace InputFeed

}  // namespace engine
