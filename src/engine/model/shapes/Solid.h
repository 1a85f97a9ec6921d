#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A flat, convex face whose corners run clockwise when seen from outside.
using Face = std::vector<Vec3>;

/// The faces of one shape, before it has a colour.
using Solid = std::vector<Face>;

/// The outward normal, or zero for a face without area.
Vec3 FaceNormal(const Face& face);

Bounds BoundsOf(const Solid& solid);

/// Moves every corner. A mirroring matrix leaves the faces pointing outwards.
void TransformSolid(Solid& solid, const Mat4& matrix);

/// What lies inside the box. A closed solid gets new faces over its cuts.
Solid Intersect(Solid solid, const Bounds& box, bool closed);

/// What lies outside the box. A closed solid gets new faces over its cuts.
Solid Subtract(Solid solid, const Bounds& box, bool closed);

}  // namespace engine
