#pragma once

#include <vector>

#include "engine/model/shapes/Dice.h"
#include "engine/model/shapes/Solid.h"

namespace engine {

/// A box standing on y = 0. `taper` scales its top in x and z.
Solid MakeBox(Vec3 size, float chamfer, Vec2 taper = Vec2(1));

/// A profile of (radius, height) points turned about y. Its ends are closed towards the axis, unless it ends where it
/// began. An arc of less than 360 degrees starts at +x and runs through +z.
Solid MakeLathe(std::vector<Vec2> profile, int sides, float arc = 360);

/// A tube through the points, its radius changing evenly from `radii.x` to `radii.y`.
Solid MakeRod(const std::vector<Vec3>& path, Vec2 radii, int sides);

/// A faceted ball about the origin. Each `detail` step quarters its facets; `rough` dents it by that fraction.
Solid MakeBlob(Vec3 radii, int detail, float rough, Dice dice);

/// A block standing on y = 0 whose top passes through rows of heights, listed from the back to the front.
Solid MakeTerrain(const std::vector<std::vector<float>>& heights, Vec2 size);

/// A smooth curve through the points, with `steps` segments between each two.
std::vector<Vec3> CurveThrough(const std::vector<Vec3>& points, int steps, bool closed);

}  // namespace engine
