#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class Material;
class Painter;

/// Something that a canvas draws in an object's rectangle. An object has one at most.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color Tint() const { return color; }
    void SetTint(Color tint) { color = tint; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    RectTransform& GetRect() const { return RectTransform::Of(Object()); }
    /// The nearest canvas around it; null when there is none.
    Canvas* GetCanvas() const;
    /// Whether a point of the object's own space counts as on it, however transparent it is.
    bool Contains(Vec2 localPoint) const;

    /// For the canvas. `toPixels` leads from the object's space to real pixels.
    void Draw(Painter& painter, const Mat4& toPixels, float groupAlpha);

    Color color = Color::White();
    /// Multiplies `color`; a Selectable shows its state with it.
    Color stateTint = Color::White();
    bool raycastTarget = true;
    /// How far outside its rectangle it still takes the pointer.
    float raycastPadding = 0;
    /// Replaces the plain colouring. Its shader gets the rectangle as 0 to 1 in `v_uv`, except for text and icons.
    std::shared_ptr<Material> material;

protected:
    /// Draws in the object's own space.
    virtual void Paint(Painter& painter, const Rect& rect, Color tint) = 0;

private:
    float drawnScale_ = 0;
    int64_t drawnFrame_ = -1;
};

}  // namespace engine
