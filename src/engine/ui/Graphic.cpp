/*
 * Holds what graphics share: colour, pointer area and the steps before painting. Draw works out
 * the final tint, skips what cannot be seen, sets up the Painter and then calls the subclass's
 * Paint.
 */
#include "engine/ui/Graphic.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/drawing/Painter.h"

namespace engine {

namespace {

// Half a step of an 8-bit channel, about 0.002.
constexpr float kInvisibleAlpha = 0.5f / 255;

}  // namespace

void Graphic::Describe(Type<Graphic>& type) {
    type.Base<Component>()
        .Field("color", &Graphic::color)
        .Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("raycastPadding", &Graphic::raycastPadding)
        .Field("material", &Graphic::material);
}

Canvas* Graphic::GetCanvas() const {
    return Object().GetInParents<Canvas>();
}

bool Graphic::Contains(Vec2 localPoint) const {
    const Rect& rect = GetRect().LocalRect();
    // A negative padding shrinks the area instead.
    return Rect::FromMinMax(rect.Min() - raycastPadding, rect.Max() + raycastPadding).Contains(localPoint);
}

void Graphic::Draw(Painter& painter, const Mat4& toPixels, float groupAlpha) {
    Color tint = color * stateTint;
    tint.a = Clamp01(tint.a) * groupAlpha;
    // Returning here leaves drawnFrame_ old, so a graphic that reappears does not count as
    // resizing.
    if (tint.a < kInvisibleAlpha) return;

    const float scale = PixelsPerUnit(toPixels);
    // True only if the last draw was in the previous frame at another scale. At scale 2 the change
    // must exceed 0.00002.
    const bool resizing =
        drawnScale_ > 0 && drawnFrame_ == Time::FrameCount() - 1 && std::abs(scale - drawnScale_) > scale * 1e-5f;
    drawnScale_ = scale;
    drawnFrame_ = Time::FrameCount();
    painter.Begin(toPixels, material, resizing);
    Paint(painter, GetRect().LocalRect(), tint);
}

}  // namespace engine
