#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// The side from which a partly filled image grows. Clockwise starts at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise };

/// A box, a circle or an icon, sharp at any size. Circles and icons keep their proportions.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    void SetSprite(Sprite shown) { sprite = std::move(shown); }

    Sprite sprite;
    /// Of a box's corners.
    float radius = 0;
    /// Above 0, only a line of this width is drawn, along the inside of the edge.
    float stroke = 0;
    /// A line in its own colour along the inside of the edge. Like the shadow, it fades with the image.
    float outline = 0;
    Color outlineColor = Color::White();
    /// How far a soft shadow spreads. It falls downwards by a third of that.
    float shadow = 0;
    Color shadowColor{0.04f, 0.05f, 0.1f, 0.33f};
    /// The opacity of a box at its top and at its bottom edge.
    Vec2 fade{1, 1};
    /// Above 0, a plain box leaves out an oval of this share of its size. The edge is rough: this is for sparing a dear
    /// material the part where it is transparent anyway.
    float hole = 0;
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;

protected:
    void Paint(Painter& painter, const Rect& rect, Color tint) override;

private:
    void PaintShape(Painter& painter, const Rect& rect, Color tint) const;
};

}  // namespace engine
