#pragma once

#include "engine/render/Camera.h"
#include "foundation/Prelude.h"

namespace game::ExtCamera {

/// What an orthographic camera sees in x and y. It starts at the top, so its height is negative.
inline Rect GetBounds(const Camera& camera) {
    const Vec2 centre(camera.Object().Position());
    const Vec2 half = camera.orthographicSize * Vec2(camera.Aspect(), -1);
    return Rect::FromMinMax(centre - half, centre + half);
}

}  // namespace game::ExtCamera
