#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

/// Four corner graphics that grow with a radius while staying in the corners of their parent.
class CornerRadius : public Component {
public:
    static void Describe(Type<CornerRadius>& type);

    void OnCreate() override { SetCurrentPixelRadius(currentPixelRadius); }

    float CurrentPixelRadius() const { return currentPixelRadius; }
    void SetCurrentPixelRadius(float radius);

    /// The radius at which the graphics have their own size.
    float defaultPixelRadius = 100;
    Ref<RectTransform> corners;

private:
    float currentPixelRadius = 0;
};

}  // namespace game
