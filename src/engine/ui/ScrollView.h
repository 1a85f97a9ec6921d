#pragma once

#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Moves its content within its own rectangle by wheel and drag, and lets a fling run out. It cuts nothing off by
/// itself: give its object a Mask. Content that fits is left where it is.
class ScrollView : public Component, public PointerHandler {
public:
    static void Describe(Type<ScrollView>& type);

    /// Moves the content by interface units, as far as it goes.
    void ScrollBy(Vec2 distance);
    /// 1 at the top of the content, 0 at its bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    void StopMovement() { velocity_ = Vec2(0); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
    void OnScroll(const PointerEvent& event) override;
    void LateUpdate() override;
    void OnDisable() override;

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    /// Interface units per notch of the wheel.
    float wheelStep = 90;

private:
    /// The content's box in this object's space.
    Rect ContentBox() const;
    bool CanScroll(int axis) const;

    Vec2 velocity_{0};
    Vec2 lastPointer_{0};
    Vec2 draggedThisFrame_{0};
    bool dragging_ = false;
};

}  // namespace engine
