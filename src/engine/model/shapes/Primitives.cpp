/*
 * Generates solids as plain lists of faces, with corners repeated in each face rather than shared.
 * Convex shapes about the origin may list corners in any order and have their faces turned
 * outwards one by one. Swept shapes build rings of equal length and join them in pairs, so there
 * the order of the rings and of the points in them decides which way the faces look. Sizes, counts
 * and paths are taken as already checked by the caller.
 */
#include "engine/model/shapes/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTurn = 2 * kPi;
/// A chamfer takes at most this share of a box's thinnest side.
constexpr float kLargestChamfer = 0.45f;
/// Below this share of the longest side it is far thinner than a pixel, and yet its long slivers are dear to draw.
constexpr float kFinestChamfer = 0.001f;

/// Adds a face of a convex shape around the origin, whichever way its corners were listed.
void AddOutward(Solid& solid, Face face) {
    // The normal of an outward face points away from the origin, so its dot product with any
    // corner is positive. This holds only while the origin is inside the shape, so a shape must be
    // moved or bent after its faces are added.
    if (glm::dot(FaceNormal(face), face[0]) < 0) std::ranges::reverse(face);
    solid.push_back(std::move(face));
}

/// Joins two rings of equal length with quads.
void Bridge(Solid& solid, const Face& from, const Face& to, bool closed) {
    // Faces look outwards when, seen from outside with `to` above `from`, the points run from
    // right to left. An open bridge leaves out the quad from the last point back to the first.
    const size_t count = from.size();
    for (size_t i = 0; i < (closed ? count : count - 1); ++i) {
        const size_t next = (i + 1) % count;
        Face face{from[i], to[i], to[next], from[next]};
        // Where a ring shrinks to one point on the axis two corners coincide, and the quad becomes
        // a triangle. If both rings do, nothing is left to add. The comparison is exact, so such
        // points must be equal to the last bit.
        face.erase(std::unique(face.begin(), face.end()), face.end());
        if (face.front() == face.back()) face.pop_back();
        if (face.size() >= 3) solid.push_back(std::move(face));
    }
}

// The twelve corners are those of three rectangles, one in each coordinate plane, with sides in
// the golden ratio. Twelve facets stand on the rectangles' short sides, and the other eight join
// one corner from each rectangle.
Solid Icosahedron() {
    constexpr float kLong = std::numbers::phi_v<float>;
    const auto corner = [](int axis, float a, float b) {
        Vec3 point(0);
        point[axis % 3] = a;
        point[(axis + 1) % 3] = b * kLong;
        return glm::normalize(point);
    };
    Solid solid;
    for (float a : {-1.f, 1.f}) {
        for (float b : {-1.f, 1.f}) {
            for (int axis = 0; axis < 3; ++axis)
                AddOutward(solid, {corner(axis, -1, a), corner(axis, 1, a), corner(axis + 1, a, b)});
            for (float c : {-1.f, 1.f}) AddOutward(solid, {corner(0, a, b), corner(1, b, c), corner(2, c, a)});
        }
    }
    return solid;
}

}  // namespace

Solid MakeBox(Vec3 size, float chamfer, Vec2 taper) {
    const Vec3 half = size / 2.f;
    // A box of 1 by 1 by 0.1 gets at most 0.045, so the chamfers from both sides of the thin
    // direction do not meet. The next line also turns a negative chamfer into none.
    chamfer = std::min(chamfer, kLargestChamfer * std::min({size.x, size.y, size.z}));
    if (chamfer < kFinestChamfer * std::max({size.x, size.y, size.z})) chamfer = 0;

    // Each corner of the box is three points, one on each of the sides that meet there.
    const auto point = [&](Vec3 signs, int side) {
        // With a half size of 1 and a chamfer of 0.1, the corner on the x side is (1, 0.9, 0.9).
        Vec3 result = half - chamfer;
        result[side] = half[side];
        return result * signs;
    };
    Solid solid;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const auto at = [&](float a, float b, float c, int side) {
            Vec3 signs;
            signs[axis] = a, signs[u] = b, signs[v] = c;
            return point(signs, side);
        };
        for (float a : {-1.f, 1.f}) {
            AddOutward(solid, {at(a, -1, -1, axis), at(a, 1, -1, axis), at(a, 1, 1, axis), at(a, -1, 1, axis)});
            if (chamfer <= 0) continue;
            for (float b : {-1.f, 1.f}) {
                // Joins this side to the next one round. Each side does this along two of its
                // opposite edges, so three axes cover all twelve edges once.
                AddOutward(solid, {at(a, b, -1, axis), at(a, b, 1, axis), at(a, b, 1, u), at(a, b, -1, u)});
                // The eight corner triangles would otherwise be added once per axis.
                if (axis != 0) continue;
                for (float c : {-1.f, 1.f}) AddOutward(solid, {at(a, b, c, 0), at(a, b, c, 1), at(a, b, c, 2)});
            }
        }
    }
    for (Face& face : solid) {
        for (Vec3& corner : face) {
            // Lifting comes after AddOutward, which needs the box centred. The taper then depends
            // on height alone, so corners that coincide stay together: with a taper of 0.5, a
            // corner halfway up is scaled by 0.75.
            corner.y += half.y;
            const Vec2 narrowing = glm::mix(Vec2(1), taper, corner.y / size.y);
            corner.x *= narrowing.x;
            corner.z *= narrowing.y;
        }
    }
    return solid;
}

Solid MakeLathe(std::vector<Vec2> profile, int sides, float arc) {
    // An open profile is led to the axis at both ends, which makes flat lids. One that ends where
    // it began, such as the section of a ring, gets none.
    if (profile.front() != profile.back()) {
        if (profile.front().x > 0) profile.insert(profile.begin(), Vec2(0, profile.front().y));
        if (profile.back().x > 0) profile.emplace_back(0, profile.back().y);
    }
    // Twice the signed area of the profile. A positive one climbs on its outer side, the direction
    // in which Bridge makes faces look outwards, so the opposite kind is reversed.
    float area = 0;
    for (size_t i = 1; i < profile.size(); ++i)
        area += profile[i - 1].x * profile[i].y - profile[i].x * profile[i - 1].y;
    if (area < 0) std::ranges::reverse(profile);

    // A whole turn starts half a side in, so that a lathe of four sides is square to the axes.
    const bool whole = arc >= 360;
    std::vector<Face> rings;
    for (const Vec2& point : profile) {
        Face& ring = rings.emplace_back();
        // A whole turn closes on its first point, while an arc needs a point at both ends: 180
        // degrees in four sides has five points, 45 degrees apart.
        for (int i = 0; i < (whole ? sides : sides + 1); ++i) {
            const float angle = (whole ? kTurn * (i + 0.5f) : glm::radians(arc) * i) / sides;
            ring.emplace_back(point.x * std::cos(angle), point.y, point.x * std::sin(angle));
        }
    }
    Solid solid;
    for (size_t i = 1; i < rings.size(); ++i) Bridge(solid, rings[i - 1], rings[i], whole);
    if (!whole) {
        // The two cut surfaces are the profile itself. They look in opposite directions, so the
        // first one takes the points backwards.
        Face start, end;
        for (const Face& ring : rings) {
            start.insert(start.begin(), ring.front());
            end.push_back(ring.back());
        }
        solid.push_back(std::move(start));
        solid.push_back(std::move(end));
    }
    return solid;
}

// The path needs at least two points, and neighbours must differ for a heading to exist.
Solid MakeRod(const std::vector<Vec3>& path, Vec2 radii, int sides) {
    const size_t last = path.size() - 1;
    const auto heading = [&](size_t segment) { return glm::normalize(path[segment + 1] - path[segment]); };
    // Any start will do that is not parallel to the first heading, because the part along the path
    // is taken out below.
    Vec3 across = std::abs(heading(0).x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    std::vector<Face> rings;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 before = heading(i == 0 ? 0 : i - 1);
        const Vec3 sum = before + heading(std::min(i, last - 1));
        // Inner rings lie halfway between the two headings that meet there. Where the path doubles
        // straight back the headings cancel, and the incoming one is kept.
        const Vec3 along = glm::length(sum) > 1e-3f ? glm::normalize(sum) : before;
        // Carrying the frame from ring to ring keeps the tube from twisting.
        across = glm::normalize(across - along * glm::dot(across, along));
        const Vec3 other = glm::cross(across, along);
        // The radius follows the number of the point, not the distance covered: the middle one of
        // three points gets the mean radius wherever it lies.
        const float radius = glm::mix(radii.x, radii.y, static_cast<float>(i) / last);
        Face& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float angle = kTurn * (side + 0.5f) / sides;
            ring.push_back(path[i] + radius * (across * std::cos(angle) + other * std::sin(angle)));
        }
    }
    // The rings run so that the first already looks back along the path; the last is reversed to
    // look forward.
    Solid solid{rings.front(), Face(rings.back().rbegin(), rings.back().rend())};
    for (size_t i = 1; i <= last; ++i) Bridge(solid, rings[i - 1], rings[i], true);
    return solid;
}

Solid MakeBlob(Vec3 radii, int detail, float rough, Dice dice) {
    Solid solid = Icosahedron();
    for (int step = 0; step < detail; ++step) {
        Solid finer;
        // Splitting at the middles of the sides, pushed out to the unit sphere, turns 20 facets
        // into 80, 320 and 1280. All four pieces keep the direction of the original.
        for (const Face& face : solid) {
            const Vec3 a = glm::normalize(face[0] + face[1]);
            const Vec3 b = glm::normalize(face[1] + face[2]);
            const Vec3 c = glm::normalize(face[2] + face[0]);
            finer.insert(finer.end(), {{face[0], a, c}, {a, face[1], b}, {c, b, face[2]}, {a, b, c}});
        }
        solid = std::move(finer);
    }
    for (Face& face : solid) {
        for (Vec3& corner : face) {
            // Seeded by its place, a corner moves alike in every facet that shares it.
            const glm::ivec3 place(glm::round(corner * 500.f));
            // Branch leaves `dice` as it was, so the order of the facets does not matter. With
            // `rough` at 0.1 a corner ends up between 0.9 and 1.1 times its distance.
            corner *= radii * (1 + rough * dice.Branch(place.x).Branch(place.y).Branch(place.z).Signed());
        }
    }
    return solid;
}

Solid MakeTerrain(const std::vector<std::vector<float>>& heights, Vec2 size) {
    const int rows = static_cast<int>(heights.size()) - 1, columns = static_cast<int>(heights[0].size()) - 1;
    // Row 0 lies at +z. There must be at least two rows and two columns, or the divisions here are
    // by zero.
    const auto top = [&](int row, int column) {
        return Vec3(size.x * (static_cast<float>(column) / columns - 0.5f), heights[row][column],
                    size.y * (0.5f - static_cast<float>(row) / rows));
    };
    Solid solid;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Face quad{top(row, column), top(row, column + 1), top(row + 1, column + 1), top(row + 1, column)};
            // Starting one corner later makes the cut along the other diagonal. Alternating like a
            // chequerboard keeps the slopes from showing a grain in one direction.
            if ((row + column) % 2) std::ranges::rotate(quad, quad.begin() + 1);
            solid.insert(solid.end(), {{quad[0], quad[1], quad[2]}, {quad[0], quad[2], quad[3]}});
        }
    }
    // Walks once round the border, each side leaving its last point to the next. With 2 rows and 3
    // columns of cells that is 10 points, and the corners are numbers 0, 3, 5 and 8, which the
    // floor below picks out.
    Face edge;
    for (int column = 0; column < columns; ++column) edge.push_back(top(rows, column));
    for (int row = rows; row > 0; --row) edge.push_back(top(row, columns));
    for (int column = columns; column > 0; --column) edge.push_back(top(0, column));
    for (int row = 0; row < rows; ++row) edge.push_back(top(row, 0));
    Face foot = edge;
    for (Vec3& corner : foot) corner.y = 0;
    Bridge(solid, foot, edge, true);
    solid.push_back({foot[0], foot[columns], foot[columns + rows], foot[2 * columns + rows]});
    return solid;
}

std::vector<Vec3> CurveThrough(const std::vector<Vec3>& points, int steps, bool closed) {
    const int count = static_cast<int>(points.size());
    // Each segment looks one point back and two ahead. A closed curve wraps round for them, and an
    // open one repeats its end point.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A Catmull-Rom spline, which passes through b at t = 0 and c at t = 1. The end c is
            // left to the next segment, so three points at four steps give 12 points closed, or 9
            // open with the last one added below.
            curve.push_back(b +
                            0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

}  // namespace engine
