/*
 * Works out each rectangle from its parent's rectangle, the anchors, the pivot and the size delta.
 * The position is not stored here: it lives in the object's local position, and the anchored
 * position is derived from that on demand. Setters that affect the size end in Refresh, which
 * updates rect_ and carries the change down through children that have a RectTransform. Screen
 * queries go through the enclosing canvas's event camera, or take world units as pixels when there
 * is none.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

REGISTER_COMPONENT(RectTransform);

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Base<Component>()
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (RectTransform* existing = object.Get<RectTransform>()) return *existing;
    // The old local position becomes an offset from the middle of the parent's rectangle. At (0,
    // 0) in a parent that spans 0 to 200 by 0 to 100, the object ends up at (100, 50).
    const Vec2 position = object.LocalPosition();
    RectTransform& added = object.Add<RectTransform>();
    added.SetAnchors(Vec2(0), Vec2(1));
    added.SetAnchoredPosition(position);
    return added;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Must be read before the anchors change, since it is measured from them.
    const Vec2 position = AnchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(position);
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
    const Vec2 position = AnchoredPosition();
    pivot_ = pivot;
    SetAnchoredPosition(position);
    Refresh();
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(Object().LocalPosition()) - AnchorPoint(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    const Vec3 local(AnchorPoint(ParentRect()) + position, Object().LocalPosition().z);
    // The z is kept, and an unchanged position does not touch the object.
    if (local != Object().LocalPosition()) Object().SetLocalPosition(local);
}

void RectTransform::SetSizeDelta(Vec2 size) {
    sizeDelta_ = size;
    Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Offsets of 10 and -10 give a size delta of -20 and, with a centred pivot, a position of 10 -
    // 10 = 0.
    SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int index = static_cast<int>(axis);
    // Takes off what the anchors already span: for 120 in a parent 200 wide, anchors at 0.25 and
    // 0.75 span 100, which leaves a delta of 20.
    sizeDelta_[index] = size - (ParentRect().Size() * (anchorMax_ - anchorMin_))[index];
    Refresh();
}

void RectTransform::SetInsetAndSize(RectEdge edge, float inset, float size) {
    const int axis = edge == RectEdge::Top || edge == RectEdge::Bottom ? 1 : 0;
    const bool fromFarEdge = edge == RectEdge::Top || edge == RectEdge::Right;
    Vec2 position = AnchoredPosition();
    // Converts the inset to the pivot's distance from the edge. From the right, an inset of 10 and
    // a size of 50 with a centred pivot give -35, so the rectangle spans -60 to -10. The other
    // axis keeps its position.
    position[axis] = fromFarEdge ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
    anchorMin_[axis] = anchorMax_[axis] = fromFarEdge ? 1 : 0;
    sizeDelta_[axis] = size;
    SetAnchoredPosition(position);
    Refresh();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = rect_.Min();
    const Vec2 max = rect_.Max();
    const auto corner = [this](float x, float y) { return Object().TransformPoint({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint, const Camera* camera) const {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, 0), kForward};
    const Mat4& toWorld = Object().LocalToWorld();
    // Solves origin + t * direction = position + x * right + y * up, which also works with a z scale of 0.
    const Mat3 axes(Vec3{toWorld[0]}, Vec3{toWorld[1]}, -ray.direction);
    // The ray runs along the plane, or the plane has collapsed. An infinite point lies in no
    // finite rectangle.
    if (glm::determinant(axes) == 0) return Vec2(INFINITY);
    return glm::inverse(axes) * (ray.origin - Vec3(toWorld[3]));
}

Rect RectTransform::ScreenRect() const {
    const Camera* camera = CanvasCamera();
    Bounds box;
    for (const Vec3& corner : WorldCorners()) box.Enclose(camera ? camera->WorldToScreenPoint(corner) : corner);
    return Rect::FromMinMax(box.min, box.max);
}

const Camera* RectTransform::CanvasCamera() const {
    const Canvas* canvas = Object().GetInParents<Canvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    // With no parent, or one without a RectTransform, a default Rect stands in.
    const RectTransform* rect = parent ? parent->Get<RectTransform>() : nullptr;
    return rect ? rect->rect_ : Rect{};
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    // The pivot picks a point between the anchors: 0.25 and 0.75 of a parent spanning 0 to 200,
    // with a pivot of 0.5, give 100.
    return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Refresh() {
    const Vec2 size = ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    // The origin is the pivot, so a 100 by 40 rectangle with a centred pivot starts at (-50, -20).
    // rect_ must be replaced before the loop, because the children read it through ParentRect.
    const Rect before = std::exchange(rect_, {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y});
    // Ends the recursion where nothing changed.
    if (rect_ == before) return;
    for (SceneObject* child : Object().Children()) {
        RectTransform* rect = child->Get<RectTransform>();
        if (!rect) continue;
        // Recovers the anchored position from the old rectangle and applies it to the new one. If
        // the parent grows from 100 to 200 wide around its centre, a child anchored to its right
        // edge moves from 40 to 90 and stays 10 from the edge.
        rect->SetAnchoredPosition(Vec2(child->LocalPosition()) - rect->AnchorPoint(before));
        rect->Refresh();
    }
}

}  // namespace engine
