/*
 * Interpolates world camera framings and turns a zoom into an orthographic size.
 */
#include "core/camera/CameraZoomSettings.h"

namespace game {

constexpr float kPortraitSizeFactor = 28;

const CameraZoomSettings CameraZoomSettings::DEFAULT;

void CameraZoomSettings::Describe(Type<CameraZoomSettings>& type) {
    type.Field("zoom", &CameraZoomSettings::zoom)
        .Field("screenOffset", &CameraZoomSettings::screenOffset)
        .Field("positionOffset", &CameraZoomSettings::positionOffset);
}

// The values fill the fields in declaration order, so reordering the fields would mix them up.
// Zoom 1 to 3 at 0.25 gives 1.5.
CameraZoomSettings CameraZoomSettings::Lerp(const CameraZoomSettings& from, const CameraZoomSettings& to, float t) {
    return {engine::Lerp(from.zoom, to.zoom, t), engine::Lerp(from.screenOffset, to.screenOffset, t),
            engine::Lerp(from.positionOffset, to.positionOffset, t)};
}

float CameraZoomSettings::OrthographicSizePortrait() const {
    // At aspect 0.5, zoom 1 gives 14 and zoom 2 gives 7. Zoom must not be zero.
    return (1 - Screen::Aspect()) * kPortraitSizeFactor / zoom;
}

}  // namespace game
