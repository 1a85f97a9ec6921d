#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Where a ray first met a collider, in world space.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Rays against the enabled colliders of active objects. A ray does not hit a box or sphere that it starts in.
namespace Physics {

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers = LayerMask::All(), float maxDistance = INFINITY);
/// One hit for each collider, the nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask layers = LayerMask::All(), float maxDistance = INFINITY);

}  // namespace Physics

}  // namespace engine
