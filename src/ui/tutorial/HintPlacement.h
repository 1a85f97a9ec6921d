#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Puts a hint over a point of the interface's world, without taking it out of its canvas's plane.
inline void PlaceOver(SceneObject& hint, Vec3 point) {
    hint.SetPosition({point.x, point.y, hint.Position().z});
}

}  // namespace game
