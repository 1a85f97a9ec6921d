#include "ui/overlays/CornerRadius.h"

#include "engine/ui/RectTransform.h"

namespace game {

constexpr float kSmallestRadius = 0.001f;

REGISTER_COMPONENT(CornerRadius);

void CornerRadius::Describe(Type<CornerRadius>& type) {
    type.Base<Component>()
        .Field("defaultPixelRadius", &CornerRadius::defaultPixelRadius)
        .Field("corners", &CornerRadius::corners, Check::Required)
        .Field("currentPixelRadius", &CornerRadius::currentPixelRadius);
}

void CornerRadius::SetCurrentPixelRadius(float radius) {
    currentPixelRadius = radius;
    corners->Object().SetActive(radius > kSmallestRadius);
    if (radius <= kSmallestRadius) return;

    // The box shrinks by its anchors as much as it grows by its scale, so only the graphics in it change size.
    const float scale = radius / defaultPixelRadius;
    corners->Object().SetLocalScale(Vec3(scale));
    corners->SetAnchors(Vec2(0.5f - 0.5f / scale), Vec2(0.5f + 0.5f / scale));
}

}  // namespace game
