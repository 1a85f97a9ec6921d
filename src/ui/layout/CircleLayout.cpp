/*
 * Places the active children evenly between two angles on a circle, on request or every frame with
 * autoRefresh. Counting and indexing skip inactive children alike, so hiding one closes its gap at
 * the next refresh.
 */
#include "ui/layout/CircleLayout.h"

namespace game {

REGISTER_COMPONENT(CircleLayout);

void CircleLayout::Describe(Type<CircleLayout>& type) {
    type.Base<Component>()
        .Field("autoRefresh", &CircleLayout::autoRefresh)
        .Field("startAngle", &CircleLayout::startAngle)
        .Field("endAngle", &CircleLayout::endAngle)
        .Field("Isloop", &CircleLayout::Isloop)
        .Field("centerIfOne", &CircleLayout::centerIfOne)
        .Field("radius", &CircleLayout::radius)
        .Method("Refresh", &CircleLayout::Refresh);
}

void CircleLayout::Update() {
    if (autoRefresh) Refresh();
}

void CircleLayout::Refresh() {
    const int count = GetChildCount();
    for (int index = 0; index < count; ++index) GetChild(index)->SetLocalPosition({GetPosition(index, count), 0});
}

int CircleLayout::GetChildCount() const {
    return static_cast<int>(std::ranges::count_if(Object().Children(), &SceneObject::IsActiveSelf));
}

SceneObject* CircleLayout::GetChild(int index) const {
    for (SceneObject* child : Object().Children()) {
        // The index drops only for active children, because the left-hand test shields the
        // decrement. An index past the last active child gives null.
        if (child->IsActiveSelf() && index-- == 0) return child;
    }
    return nullptr;
}

Vec2 CircleLayout::GetPosition(int index, int count) const {
    if (count <= 1 && centerIfOne) return Vec2(0);
    // From 0 to 360 degrees, four children stand at 0, 90, 180 and 270 with Isloop, and at 0, 120,
    // 240 and 360 without. A lone child that is not centred goes halfway along the arc, which also
    // avoids dividing by zero.
    const float share = count <= 1 ? 0.5f : static_cast<float>(index) / (Isloop ? count : count - 1);
    const float angle = Lerp(startAngle, endAngle, share) * kDegToRad;
    return Vec2(std::cos(angle), std::sin(angle)) * radius;
}

}  // namespace game
