#pragma once

#include <array>

#include "engine/scene/SceneObject.h"

namespace engine {

class Camera;

enum class RectAxis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Top, Bottom };

/// Gives an object a rectangle that is anchored in its parent's. The object's origin is the rectangle's pivot, so
/// moving the object and setting the anchored position are two ways to do one thing. Works on inactive objects too.
class RectTransform : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    /// The object's rectangle; one that has none gets one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    /// Fractions of the parent's rectangle, from its lower left corner. They may lie outside 0 to 1.
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    /// These keep the anchored position and the size delta, so the rectangle moves.
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, anchorMax_); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(anchorMin_, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(Vec2 both) { SetAnchors(both, both); }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    /// The pivot's distance from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// How much larger the rectangle is than the space between its anchors: its size, when they coincide.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size);
    /// From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// In the object's own space.
    const Rect& LocalRect() const { return rect_; }
    Vec2 Size() const { return rect_.Size(); }
    float Width() const { return rect_.width; }
    float Height() const { return rect_.height; }
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    /// Anchors one axis to an edge of the parent.
    void SetInsetAndSize(RectEdge edge, float inset, float size);

    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;
    /// Where a screen point meets the rectangle's plane, in the object's own space. No camera means an overlay.
    Vec2 ScreenToLocal(Vec2 screenPoint, const Camera* camera) const;
    /// These look through the camera of the enclosing canvas.
    Vec2 ScreenToLocal(Vec2 screenPoint) const { return ScreenToLocal(screenPoint, CanvasCamera()); }
    bool ContainsScreenPoint(Vec2 screenPoint) const { return rect_.Contains(ScreenToLocal(screenPoint)); }
    /// The upright box around the rectangle, in screen pixels.
    Rect ScreenRect() const;

    void OnCreate() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }

private:
    const Camera* CanvasCamera() const;
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    void Refresh();

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{0};
    /// Always the rectangle that the children's positions were worked out from.
    Rect rect_;
};

}  // namespace engine
