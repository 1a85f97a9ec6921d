/*
 * Paints an icon or a shape into the object's rectangle. Paint first sets a clip for a partial
 * fill, then draws either the sprite's icon or, through PaintShape, a box or circle with its
 * shadow and outline. The clip covers all of that, so shadow and outline are cut along with the
 * fill.
 */
#include "engine/ui/Image.h"

#include "engine/ui/drawing/Painter.h"

namespace engine {

REGISTER_COMPONENT(Image);

namespace {

constexpr float kShadowDrop = 1.0f / 3;

// Proportions of 2 to 1 in a 100 by 100 rectangle give a factor of 50, so the result is 100 by 50
// around the same centre.
Rect LargestInside(const Rect& rect, Vec2 proportions) {
    const Vec2 half = proportions * std::min(rect.width / proportions.x, rect.height / proportions.y) / 2.0f;
    return Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
}

// Right and Top shift the origin first, so that the far edge stays put: a quarter of a 200 wide
// box from the right starts at 150 and is 50 wide.
ClipRegion FilledPart(Rect rect, FillFrom from, float amount, const Mat4& toPixels) {
    if (from == FillFrom::Clockwise) return ClipRegion::Sector(rect.Center(), amount * 360, toPixels);
    const bool horizontal = from == FillFrom::Left || from == FillFrom::Right;
    if (from == FillFrom::Right) rect.x += rect.width * (1 - amount);
    if (from == FillFrom::Top) rect.y += rect.height * (1 - amount);
    (horizontal ? rect.width : rect.height) *= amount;
    return ClipRegion::Box({rect}, 0, toPixels);
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Shorthand("color")
        .Field("sprite", &Image::sprite)
        .Field("radius", &Image::radius)
        .Field("stroke", &Image::stroke)
        .Field("outline", &Image::outline)
        .Field("outlineColor", &Image::outlineColor)
        .Field("shadow", &Image::shadow)
        .Field("shadowColor", &Image::shadowColor)
        .Field("fade", &Image::fade)
        .Field("hole", &Image::hole)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillFrom", &Image::fillFrom);
}

void Image::Paint(Painter& painter, const Rect& rect, Color tint) {
    if (fillAmount <= 0 || rect.width <= 0 || rect.height <= 0) return;
    const bool partial = fillAmount < 1;
    // Must be matched by the PopClip below, so nothing in between may return early.
    if (partial) painter.PushClip(FilledPart(rect, fillFrom, fillAmount, painter.ToPixels()));
    if (const Icon* icon = sprite.GetIcon()) {
        painter.DrawIcon(*icon, LargestInside(rect, icon->size), tint);
    } else {
        PaintShape(painter, rect, tint);
    }
    if (partial) painter.PopClip();
}

void Image::PaintShape(Painter& painter, const Rect& rect, Color tint) const {
    // The infinite radius rounds the square fully, whatever its size.
    const RoundedBox box =
        sprite.IsCircle() ? RoundedBox{LargestInside(rect, Vec2(1)), INFINITY} : RoundedBox{rect, radius};
    // The shadow goes first to lie beneath the shape. A spread of 30 drops it by 10.
    if (shadow > 0) {
        RoundedBox dropped = box;
        dropped.rect.y -= shadow * kShadowDrop;
        painter.DrawShadow(dropped, shadow, shadowColor.WithAlpha(shadowColor.a * tint.a));
    }
    // A stroke takes precedence over a hole, and fade applies only when neither is set.
    if (stroke > 0) {
        painter.DrawOutline(box, stroke, tint);
    } else if (hole > 0) {
        painter.DrawAroundHole(rect, hole, tint);
    } else {
        painter.DrawBox(box, tint, fade);
    }
    if (outline > 0) painter.DrawOutline(box, outline, outlineColor.WithAlpha(outlineColor.a * tint.a));
}

}  // namespace engine
