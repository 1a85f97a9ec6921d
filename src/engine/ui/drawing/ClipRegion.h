#pragma once

#include "engine/render/CanvasSource.h"
#include "engine/ui/drawing/RoundedBox.h"

namespace engine {

/// A convex polygon of vertices.
using FlatPolygon = std::vector<FlatVertex>;

/// An area, in pixels, that polygons are cut to before they are drawn. Cutting geometry needs no stencil, leaves the
/// batches whole and spares the rasteriser every hidden pixel.
class ClipRegion {
public:
    /// The edge fades in over `softness` units, and over one pixel at least.
    static ClipRegion Box(const RoundedBox& box, float softness, const Mat4& toPixels);
    /// From straight up, clockwise.
    static ClipRegion Sector(Vec2 center, float degrees, const Mat4& toPixels);

    /// Appends what is left of the polygon.
    void Cut(const FlatPolygon& polygon, std::vector<FlatPolygon>& remains) const;

private:
    /// A linear function of a point: x and y are its slope, z its value at the origin.
    using Linear = Vec3;

    /// A convex area, where every side is 0 or more.
    struct Piece {
        std::vector<Linear> sides;
        Linear opacity{0, 0, 1};
    };

    /// The function that is 0 on the line through two points and 1 at a third.
    static Linear Ramp(Vec2 from, Vec2 to, Vec2 one);
    static Piece PieceOf(const std::vector<Vec2>& corners);

    /// The first is opaque, and never overlaps the others.
    std::vector<Piece> pieces_;
};

}  // namespace engine
