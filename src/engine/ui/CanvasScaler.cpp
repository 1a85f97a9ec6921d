/*
 * Turns a screen size into pixels per interface unit by its ratio to a reference size, with a
 * separate reference for narrow screens.
 */
#include "engine/ui/CanvasScaler.h"

namespace engine {

REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Base<Component>()
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("portraitResolution", &CanvasScaler::portraitResolution)
        .Field("portraitBelow", &CanvasScaler::portraitBelow)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFactor(Vec2 screenSize) const {
    const bool portrait = screenSize.x / screenSize.y < portraitBelow;
    const Vec2 ratio = screenSize / (portrait ? portraitResolution : referenceResolution);
    // A 3840 x 1080 screen against 1920 x 1080 has the ratios 2 and 1. A negative match takes 1,
    // and 0.5 gives their geometric mean, about 1.41.
    if (matchWidthOrHeight < 0) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

}  // namespace engine
