#pragma once

namespace game {

/// The pointer events that buttons and close-up windows pass on to their listeners.
enum class InputType {
    OnInputDown,
    OnInputUp,
    OnInputEnter,
    OnInputExit,
    OnInputClick,
    OnInputDragStart,
    OnInputDrag,
    OnInputDragEnd,
};

/// What the mouse pointer suggests. Only `Inspect` has a look of its own.
enum class CursorType { None, Default, Inspect, Use, Read, PressA };

}  // namespace game
