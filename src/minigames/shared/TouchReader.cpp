/*
 * Turns the first touch into one gesture per Read by comparing it with the positions, drag flag
 * and frame number kept from the Read before.
 */
#include "minigames/shared/TouchReader.h"

#include "engine/input/Input.h"

namespace game {

Gesture TouchReader::Read(float minimumDragDelta) {
    // True if a frame went by without a Read: last read in 10, now 12, gives 11 < 12.
    const bool hasMissedFrames = std::exchange(_lastFrame, Time::FrameCount()) + 1 < Time::FrameCount();
    _prevPointerPosition = std::exchange(_pointerPosition, Vec2(0));
    if (Input::TouchCount() == 0) return Gesture::Idle;

    const Touch& touch = Input::GetTouch(0);
    _pointerPosition = touch.position;
    // What was known before the puzzle stopped reading belongs to another touch.
    if (touch.phase == TouchPhase::Began || hasMissedFrames) {
        _dragStartPosition = _prevPointerPosition = _pointerPosition;
        _isDragging = false;
        return touch.HasEnded() ? Gesture::Idle : Gesture::Press;
    }
    if (touch.HasEnded()) return std::exchange(_isDragging, false) ? Gesture::DragEnd : Gesture::Tap;
    if (_isDragging) return Gesture::Drag;

    // In fractions of the height: 54 pixels on a screen 1080 high are 0.05.
    _isDragging = glm::distance(_dragStartPosition, _pointerPosition) / Screen::Size().y >= minimumDragDelta;
    return Gesture::Hold;
}

}  // namespace game
