#pragma once

#include <vector>

#include "engine/model/shapes/Solid.h"
#include "engine/text/Font.h"

namespace engine {

/// A piece of a contour, from its first point to its second.
using Segment = std::pair<Vec2, Vec2>;

/// Covers what the segments, in any order, wind around with faces at z = 0 that look towards -z.
Solid FillSegments(const std::vector<Segment>& segments);

/// An outline, followed by its holes, given a depth about z = 0. The contours may run either way.
/// With no depth it is only the front face.
Solid MakeExtrusion(std::vector<Contour> contours, float depth, float chamfer);

/// A rectangle about the origin with rounded corners.
Contour RoundedRectangle(Vec2 size, float radius);

/// A regular polygon with a corner at the top whose corners take the two radii in turn: a circle, or a star.
Contour Rosette(int corners, float radius, float otherRadius);

}  // namespace engine
