#pragma once

#include "foundation/Prelude.h"

namespace game {

/// A framing of the world camera.
struct CameraZoomSettings {
    static const CameraZoomSettings DEFAULT;

    static void Describe(Type<CameraZoomSettings>& type);
    /// `t` is clamped.
    static CameraZoomSettings Lerp(const CameraZoomSettings& from, const CameraZoomSettings& to, float t);

    float OrthographicSizePortrait() const;
    bool operator==(const CameraZoomSettings&) const = default;

    float zoom = 1;
    Vec2 screenOffset{0};
    Vec2 positionOffset{0};
};

}  // namespace game
