/*
 * Builds flat contours and gives them thickness as lists of faces. A contour is a loop whose last
 * point joins its first. The extrusion first turns the loops so that material lies to their left,
 * and takes the walls, the slopes and the rim of the end caps from that one rule. The caps come
 * from a sweep that knows only loose segments and whether they run up or down, so an outline and
 * its holes go into it together.
 */
#include "engine/model/shapes/Outline.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {

constexpr int kCornerSteps = 4;
/// Keeps the chamfer of a sharp point from reaching far into the shape.
constexpr float kBluntestMitre = 0.4f;

// Runs upwards with low.y strictly below high.y, since At divides by the difference. The winding
// keeps the segment's own direction: 1 for up, -1 for down.
struct Edge {
    Vec2 low, high;
    int winding;

    Vec3 At(float y) const { return {glm::mix(low.x, high.x, (y - low.y) / (high.y - low.y)), y, 0}; }
};

// Positive when the contour runs counterclockwise, with x to the right and y up.
float SignedArea(const Contour& contour) {
    float sum = 0;
    for (size_t i = 0; i < contour.size(); ++i) {
        const Vec2 a = contour[i], b = contour[(i + 1) % contour.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

/// The contour moved to its left, which is into the material.
Contour Inset(const Contour& contour, float distance) {
    // Neighbouring points must differ: a segment without length has no direction to normalize.
    const auto left = [](Vec2 from, Vec2 to) { return glm::normalize(Vec2(from.y - to.y, to.x - from.x)); };
    const size_t count = contour.size();
    Contour inset;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 a = left(contour[(i + count - 1) % count], contour[i]);
        const Vec2 b = left(contour[i], contour[(i + 1) % count]);
        // At a right angle the dot product is 0 and the corner moves by (a + b) * distance, which
        // keeps both sides exactly `distance` away. As a point sharpens the divisor nears 0, and
        // its floor holds the move to about 2.24 times the distance.
        inset.push_back(contour[i] + (a + b) * distance / std::max(1 + glm::dot(a, b), kBluntestMitre));
    }
    return inset;
}

// Both contours need the same number of points, matched by index. The quads face outwards only
// while material lies to the left of the contours and frontZ is below backZ.
void AddWall(Solid& solid, const Contour& front, float frontZ, const Contour& back, float backZ) {
    for (size_t i = 0; i < front.size(); ++i) {
        const size_t next = (i + 1) % front.size();
        solid.push_back(
            {Vec3(front[i], frontZ), Vec3(front[next], frontZ), Vec3(back[next], backZ), Vec3(back[i], backZ)});
    }
}

}  // namespace

// Sweeps upwards and cuts the area into trapezoids, which needs no special care for holes or separate islands.
Solid FillSegments(const std::vector<Segment>& segments) {
    std::vector<Edge> edges;
    std::vector<float> levels;
    for (const auto& [a, b] : segments) {
        levels.insert(levels.end(), {a.y, b.y});
        // A level segment bounds no trapezoid from the side, so it adds only its height to the
        // levels.
        if (a.y != b.y) edges.push_back(a.y < b.y ? Edge{a, b, 1} : Edge{b, a, -1});
    }
    std::ranges::sort(levels);
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    Solid faces;
    // Keyed by addresses inside `edges`, which therefore must not grow from here on.
    std::map<std::pair<const Edge*, const Edge*>, size_t> below;
    for (size_t level = 1; level < levels.size(); ++level) {
        const float bottom = levels[level - 1], top = levels[level];
        std::vector<const Edge*> crossing;
        for (const Edge& edge : edges)
            if (edge.low.y <= bottom && edge.high.y >= top) crossing.push_back(&edge);
        // Every end point is a level, so no edge starts or stops inside a band. Comparing the sums
        // of both ends orders edges that share a point at the bottom or the top.
        std::ranges::sort(crossing, {}, [&](const Edge* edge) { return edge->At(bottom).x + edge->At(top).x; });

        decltype(below) current;
        const Edge* left = nullptr;
        int winding = 0;
        for (const Edge* edge : crossing) {
            if (winding == 0) left = edge;
            winding += edge->winding;
            if (winding != 0) continue;
            // Between the same two edges as one level down, the trapezoid just grows.
            const auto found = below.find({left, edge});
            const size_t index = found != below.end() ? found->second : faces.size();
            // Left bottom, left top, right top, right bottom: this order makes the face look
            // towards -z. The two top corners are filled in below, and again for each band the
            // face grows by.
            if (index == faces.size()) faces.push_back({left->At(bottom), {}, {}, edge->At(bottom)});
            faces[index][1] = left->At(top);
            faces[index][2] = edge->At(top);
            current[{left, edge}] = index;
        }
        below = std::move(current);
    }
    return faces;
}

Solid MakeExtrusion(std::vector<Contour> contours, float depth, float chamfer) {
    const float half = depth / 2;
    // Leaves a tenth of the depth as upright wall: a depth of 0.1 allows 0.045 on either side. A
    // depth of 0 also brings the chamfer down to 0.
    chamfer = std::min(chamfer, half * 0.9f);
    Solid solid;
    std::vector<Segment> rim;
    for (Contour& contour : contours) {
        contour.erase(std::unique(contour.begin(), contour.end()), contour.end());
        if (contour.front() == contour.back()) contour.pop_back();
        if (contour.size() < 3) continue;
        const bool isHole = &contour != &contours.front();
        // The outline runs counterclockwise and holes clockwise. That puts material on the left
        // for Inset and AddWall, and lets the windings cancel to 0 inside a hole in FillSegments.
        if ((SignedArea(contour) < 0) != isHole) std::ranges::reverse(contour);

        const Contour face = Inset(contour, chamfer);
        for (size_t i = 0; i < face.size(); ++i) rim.emplace_back(face[i], face[(i + 1) % face.size()]);
        if (depth > 0) AddWall(solid, contour, chamfer - half, contour, half - chamfer);
        if (chamfer <= 0) continue;
        AddWall(solid, face, -half, contour, chamfer - half);
        AddWall(solid, contour, half - chamfer, face, half);
    }
    for (Face face : FillSegments(rim)) {
        for (Vec3& corner : face) corner.z = -half;
        solid.push_back(face);
        if (depth <= 0) continue;
        for (Vec3& corner : face) corner.z = half;
        solid.emplace_back(face.rbegin(), face.rend());
    }
    return solid;
}

Contour RoundedRectangle(Vec2 size, float radius) {
    // Stopping short of half the side leaves a sliver of straight edge, so the ends of two arcs do
    // not coincide. A negative radius becomes a sharp corner.
    radius = Clamp(radius, 0, 0.499f * std::min(size.x, size.y));
    const int steps = radius > 0 ? kCornerSteps : 0;
    Contour contour;
    float start = 0;
    for (const Vec2& signs : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = glm::radians(start + 90.f * step / kCornerSteps);
            contour.push_back(signs * (size / 2.f - radius) + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
        start += 90;
    }
    return contour;
}

// Two different radii need an even count to alternate all the way round: 10 corners make a star of
// five points. The contour runs clockwise.
Contour Rosette(int corners, float radius, float otherRadius) {
    Contour contour;
    for (int i = 0; i < corners; ++i) {
        // Measuring both halves from the top makes them exact mirror images, which fill with half the faces.
        const bool leftHalf = 2 * i > corners;
        const float angle = glm::radians(360.f * (leftHalf ? corners - i : i) / corners);
        contour.push_back((i % 2 ? otherRadius : radius) *
                          Vec2(leftHalf ? -std::sin(angle) : std::sin(angle), std::cos(angle)));
    }
    return contour;
}

}  // namespace engine
