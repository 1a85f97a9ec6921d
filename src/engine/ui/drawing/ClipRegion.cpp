/*
 * Describes an area as convex pieces that do not overlap, each bounded by linear functions and
 * given a linear opacity. Box makes an opaque core with a rim of fading quads, and Sector makes
 * two wedges. Cut then trims a polygon against each piece in turn. All of it works in pixels, so
 * polygons must come in the same pixel space that `toPixels` leads to.
 */
#include "engine/ui/drawing/ClipRegion.h"

namespace engine {

namespace {

constexpr float kTiny = 1e-3f;

float ValueAt(Vec3 linear, Vec2 point) {
    return glm::dot(linear, Vec3(point, 1));
}

FlatVertex Between(const FlatVertex& a, const FlatVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t),
            glm::mix(a.extra, b.extra, t)};
}

bool LiesWithin(const FlatPolygon& polygon, Vec3 side) {
    return std::ranges::all_of(polygon, [&](const FlatVertex& vertex) { return ValueAt(side, vertex.position) >= 0; });
}

// Walks the edges, keeps the corners on the inner side and adds a point wherever an edge crosses
// the line. With values -1 and 3 at its ends, an edge is cut at -1 / -4 = 0.25 of its length. A
// convex polygon stays convex.
FlatPolygon CutAlong(const FlatPolygon& polygon, Vec3 side) {
    FlatPolygon kept;
    for (size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
        const float from = ValueAt(side, polygon[before].position);
        const float to = ValueAt(side, polygon[i].position);
        if ((from < 0) != (to < 0)) kept.push_back(Between(polygon[before], polygon[i], from / (from - to)));
        if (to >= 0) kept.push_back(polygon[i]);
    }
    return kept;
}

std::vector<Vec2> Transformed(std::vector<Vec2> points, const Mat4& matrix) {
    for (Vec2& point : points) point = TransformPoint(matrix, Vec3(point, 0));
    return points;
}

}  // namespace

ClipRegion ClipRegion::Box(const RoundedBox& box, float softness, const Mat4& toPixels) {
    const float scale = PixelsPerUnit(toPixels);
    const float room = std::min(box.rect.width, box.rect.height);
    // A region without pieces hides everything. From two pixels on, the lower limit of the inset
    // below cannot exceed the upper one.
    if (room * scale < 2) return {};
    const float pixel = 1 / scale;
    const int steps = box.CornerSteps(scale);
    // Half a pixel outside the box, so that without softness the fade is one pixel wide and
    // centred on the edge. Both outlines use the same number of steps, because their points are
    // paired by index.
    const auto outer = Transformed(box.Edge(-pixel / 2, steps), toPixels);
    // The upper limit leaves a core one pixel wide: with room for 10 pixels the inset stops at
    // 4.5.
    const auto inner = Transformed(box.Edge(Clamp(softness, pixel / 2, (room - pixel) / 2), steps), toPixels);

    ClipRegion region;
    region.pieces_.push_back(PieceOf(inner));
    for (size_t i = 0, before = outer.size() - 1; i < outer.size(); before = i++) {
        // An edge without length has no direction, and Ramp would divide by zero.
        if (glm::distance(outer[before], outer[i]) < kTiny) continue;
        region.pieces_.push_back(PieceOf({outer[before], outer[i], inner[i], inner[before]}));
        region.pieces_.back().opacity = Ramp(outer[before], outer[i], inner[i]);
    }
    return region;
}

ClipRegion ClipRegion::Sector(Vec2 center, float degrees, const Mat4& toPixels) {
    const auto at = [&](float angle, float distance) {
        const Vec2 direction(std::sin(angle * kDegToRad), std::cos(angle * kDegToRad));
        return Vec2(TransformPoint(toPixels, Vec3(center + direction * distance, 0)));
    };
    // Only fixes the direction of the lines, which have no end; the sector has no outer rim.
    constexpr float kReach = 100;
    ClipRegion region;
    // Two halves, since a sector of more than 180 degrees is not convex: 270 becomes 0 to 135 and
    // 135 to 270.
    for (const float start : {0.0f, degrees / 2}) {
        const float end = start + degrees / 2;
        const Vec2 inside = at((start + end) / 2, kReach);
        region.pieces_.push_back(
            {{Ramp(at(0, 0), at(start, kReach), inside), Ramp(at(0, 0), at(end, kReach), inside)}});
    }
    return region;
}

void ClipRegion::Cut(const FlatPolygon& polygon, std::vector<FlatPolygon>& remains) const {
    for (const Piece& piece : pieces_) {
        const auto hides = [&](Linear side) { return LiesWithin(polygon, -side); };
        if (std::ranges::any_of(piece.sides, hides)) continue;

        FlatPolygon part = polygon;
        bool whole = true;
        for (const Linear& side : piece.sides) {
            if (LiesWithin(part, side)) continue;
            part = CutAlong(part, side);
            whole = false;
        }
        // Done after cutting, so the new corners get their opacity too. The fade is linear, so
        // setting it at the corners is enough.
        for (FlatVertex& vertex : part) vertex.color.a *= Clamp01(ValueAt(piece.opacity, vertex.position));
        if (part.size() >= 3) remains.push_back(std::move(part));
        // The pieces do not overlap, so a polygon that lies wholly in one has nothing left for the
        // others.
        if (whole) return;
    }
}

// Dividing by the value at `one` sets both the scale and the sign, so the order of the first two
// points does not matter. For (0, 0), (4, 0) and (0, 2) the result is y / 2. `one` must not lie on
// the line.
ClipRegion::Linear ClipRegion::Ramp(Vec2 from, Vec2 to, Vec2 one) {
    const Vec2 normal(from.y - to.y, to.x - from.x);
    return Vec3(normal, -glm::dot(normal, from)) / glm::dot(normal, one - from);
}

ClipRegion::Piece ClipRegion::PieceOf(const std::vector<Vec2>& corners) {
    // The average of the corners lies inside a convex shape, which makes each side positive
    // inwards even if the matrix mirrors the outline.
    Vec2 middle(0);
    for (const Vec2& corner : corners) middle += corner / static_cast<float>(corners.size());
    Piece piece;
    for (size_t i = 0, before = corners.size() - 1; i < corners.size(); before = i++) {
        if (glm::distance(corners[before], corners[i]) > kTiny)
            piece.sides.push_back(Ramp(corners[before], corners[i], middle));
    }
    return piece;
}

}  // namespace engine
