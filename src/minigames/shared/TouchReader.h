#pragma once

#include "foundation/Prelude.h"

namespace game {

/// What the first touch did in one frame.
enum class Gesture {
    Idle,
    Press,
    Hold,  ///< Down, and not a drag yet. The frame in which a drag starts is still one of these.
    Drag,
    DragEnd,  ///< Let go after a drag.
    Tap,      ///< Let go without one.
};

/// Follows the first touch for a puzzle and tells taps from drags.
class TouchReader {
public:
    /// Once in each frame in which the puzzle takes input. The threshold is a fraction of the screen's height.
    Gesture Read(float minimumDragDelta = 0);

    /// In screen pixels; zero without a touch.
    Vec2 Pointer() const { return _pointerPosition; }
    /// Since the last Read, in fractions of the screen's width and height.
    Vec2 Delta() const { return (_pointerPosition - _prevPointerPosition) / Screen::Size(); }

private:
    Vec2 _pointerPosition{0};
    Vec2 _prevPointerPosition{0};
    Vec2 _dragStartPosition{0};
    bool _isDragging = false;
    int64_t _lastFrame = -1;
};

}  // namespace game
