/*
 * Scrolls by moving the content's anchored position, never letting go of its edges. Drags, the
 * wheel and leftover speed all end in ScrollBy, which limits the step. While a drag lasts, OnDrag
 * moves the content and LateUpdate only tracks the finger's speed; afterwards LateUpdate lets the
 * content coast on that speed.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Time.h"

namespace engine {

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float kSpeedLeftAfterASecond = 0.03f;
constexpr float kSlowestSpeed = 8;
/// How quickly the remembered speed follows the finger's, per second.
constexpr float kSpeedFollowing = 15;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Base<Component>()
        .Shorthand("content")
        .Field("content", &ScrollView::content, Check::Required)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("wheelStep", &ScrollView::wheelStep);
}

void ScrollView::ScrollBy(Vec2 distance) {
    const Rect& view = RectTransform::Of(Object()).LocalRect();
    const Rect box = ContentBox();
    Vec2 step(0);
    for (const int axis : {0, 1}) {
        if (!CanScroll(axis)) continue;
        // The limits keep the content covering the view. With a view from -50 to 50 and content
        // from -250 to 50, the step may be 0 to 200. A gap at an edge is closed even when the
        // distance is 0.
        step[axis] = Clamp(distance[axis], view.Max()[axis] - box.Max()[axis], view.Min()[axis] - box.Min()[axis]);
    }
    if (step != Vec2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + step);
}

float ScrollView::VerticalPosition() const {
    if (!CanScroll(1)) return 1;
    const Rect& view = RectTransform::Of(Object()).LocalRect();
    const Rect box = ContentBox();
    // 1 is the top and 0 the bottom. CanScroll has made sure that the divisor is above 0.
    return (view.y - box.y) / (box.height - view.height);
}

void ScrollView::SetVerticalPosition(float position) {
    StopMovement();
    // From 1 to 0.25 with 200 to scroll, the content moves up by 150.
    ScrollBy({0, (VerticalPosition() - position) * (ContentBox().height - RectTransform::Of(Object()).Height())});
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
    // A press stops coasting content but still goes on to an ancestor.
    StopMovement();
    event.PassOn();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // With nothing to scroll, an unsteady finger should still click.
    dragging_ = CanScroll(0) || CanScroll(1);
    if (!dragging_) return event.PassOn();
    // Starting from the press makes the first step include the distance covered before the drag
    // was recognised.
    lastPointer_ = RectTransform::Of(Object()).ScreenToLocal(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_) return event.PassOn();
    // Measured in the view's space, which stays still while the content moves.
    const Vec2 pointer = RectTransform::Of(Object()).ScreenToLocal(event.position);
    draggedThisFrame_ = pointer - std::exchange(lastPointer_, pointer);
    ScrollBy(draggedThisFrame_);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    StopMovement();
    // If only sideways scrolling is on, both wheel directions drive it.
    ScrollBy(wheelStep * (vertical ? -event.scroll : Vec2(event.scroll.y - event.scroll.x, 0)));
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (dragging_) {
        // Clearing the distance makes a frame without movement count as speed 0, so a finger that
        // rests before release loses its speed. The test avoids dividing by 0.
        if (seconds > 0)
            velocity_ = Lerp(velocity_, std::exchange(draggedThisFrame_, Vec2(0)) / seconds, seconds * kSpeedFollowing);
        return;
    }
    // The power makes the decay independent of the frame rate: about 17% is left after half a
    // second.
    velocity_ *= std::pow(kSpeedLeftAfterASecond, seconds);
    if (glm::length(velocity_) < kSlowestSpeed) StopMovement();
    // Runs at speed 0 too, which pulls the content back to the edge after a resize.
    ScrollBy(velocity_ * seconds);
}

void ScrollView::OnDisable() {
    // Later OnDrag calls are passed on until a new drag begins.
    dragging_ = false;
    StopMovement();
}

Rect ScrollView::ContentBox() const {
    // Chains the local matrices from the content up to this object, so the view's own place and
    // scale do not matter. Two opposite corners are enough as long as nothing in between is
    // rotated.
    Mat4 toView(1);
    for (const SceneObject* object = &content->Object(); object && object != &Object(); object = object->Parent()) {
        toView = object->Local().Matrix() * toView;
    }
    const Rect& rect = content->LocalRect();
    return Rect::FromMinMax(TransformPoint(toView, Vec3(rect.Min(), 0)), TransformPoint(toView, Vec3(rect.Max(), 0)));
}

bool ScrollView::CanScroll(int axis) const {
    // Content exactly as large as the view does not scroll.
    return (axis == 0 ? horizontal : vertical) && ContentBox().Size()[axis] > RectTransform::Of(Object()).Size()[axis];
}

}  // namespace engine
