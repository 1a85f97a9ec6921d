#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Scales a canvas with the screen, so that it is laid out in the units of one reference size.
class CanvasScaler : public Component {
public:
    static void Describe(Type<CanvasScaler>& type);

    /// Screen pixels per interface unit.
    float ScaleFactor(Vec2 screenSize) const;

    Vec2 referenceResolution{1920, 1080};
    /// Used instead while the screen's width over its height is less than `portraitBelow`.
    Vec2 portraitResolution{1080, 1920};
    float portraitBelow = 0.6f;
    /// 0 matches the reference's width and 1 its height. Below 0, all of the reference always fits on the screen.
    float matchWidthOrHeight = -1;
};

}  // namespace engine
