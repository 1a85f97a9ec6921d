#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// What the pointer did, in screen pixels. Only the left button, which is also the first touch, presses and drags.
struct PointerEvent {
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Notches of the wheel.
    Vec2 scroll{0};
    MouseButton button = MouseButton::Left;
    /// The topmost graphic's object under the pointer.
    Ref<SceneObject> hit;

    /// Leaves the event to the nearest ancestor that wants it.
    void PassOn() const { passedOn = true; }
    mutable bool passedOn = false;
};

/// Mixed into a component that answers the pointer over its object's graphics, or those below it. An event goes up
/// from the graphic to the first object where a handler overrides it, so an override does not call these bodies.
/// Enter and exit reach every ancestor.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent& event) { event.PassOn(); }
    virtual void OnPointerUp(const PointerEvent& event) { event.PassOn(); }
    /// A release over what was pressed, unless the press became a drag.
    virtual void OnPointerClick(const PointerEvent& event) { event.PassOn(); }
    virtual void OnBeginDrag(const PointerEvent& event) { event.PassOn(); }
    virtual void OnDrag(const PointerEvent& event) { event.PassOn(); }
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent& event) { event.PassOn(); }
    virtual void OnSelect(const PointerEvent&) {}
    virtual void OnDeselect(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

}  // namespace engine
