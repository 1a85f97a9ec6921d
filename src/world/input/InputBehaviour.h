#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Base of the small controls that take the mouse events of their own collider, such as a padlock's dials.
/// They rest during cutscenes and while the pause menu is open.
class InputBehaviour : public Component {
public:
    /// Moving further than this share of the screen's diagonal makes a press a drag, which no longer clicks.
    static constexpr float s_MinDragDelta = 0.01f;

    static void Describe(Type<InputBehaviour>& type);

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnMouseClick() override;
    void OnMouseEnter() override;
    void OnMouseExit() override { HandleMouseExit(); }

    void StartDrag();
    void StopDrag();

    virtual void Invoke() { HandleClick(); }
    virtual void HandleClick() {}
    virtual void HandleStartDrag() {}
    virtual void Drag() {}
    virtual void HandleStopDrag() {}
    virtual void HandleMouseEnter() {}
    virtual void HandleMouseExit() {}

    bool clickable = true;
    bool draggable = false;
    bool isDragging = false;
    /// A latch for controls that act only once.
    bool didClick = false;

protected:
    Vec2 _dragStartPosition{0};
    bool _startedDragging = false;
};

}  // namespace game
