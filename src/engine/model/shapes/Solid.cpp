/*
 * Moves, measures and cuts solids stored as loose convex faces. Slice does the cutting, along one
 * axis-aligned plane at a time: Intersect uses it to trim a solid down to a box, Subtract to peel
 * away everything around the box and drop the core. Faces share no corners, so seams stay shut
 * only because neighbouring faces compute equal points.
 */
#include "engine/model/shapes/Solid.h"

#include <algorithm>

#include "engine/model/shapes/Outline.h"

namespace engine {
namespace {

constexpr float kNoArea = 1e-10f;

/// Keeps the side of the plane `position[axis] == at` that `side` (1 or -1) points away from.
Solid Slice(const Solid& solid, int axis, float at, float side, bool closed) {
    Solid kept;
    // Taken in cyclic order, so that the flat view of the cut has the same handedness for every
    // axis.
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    std::vector<Segment> rim;
    // A corner exactly on the plane counts as outside.
    const auto inside = [&](const Vec3& point) { return (point[axis] - at) * side < 0; };
    for (const Face& face : solid) {
        Face part;
        Vec3 leaves{}, returns{};
        bool crossed = false;
        for (size_t i = 0; i < face.size(); ++i) {
            const Vec3& a = face[i];
            const Vec3& b = face[(i + 1) % face.size()];
            if (inside(a)) part.push_back(a);
            if (inside(a) == inside(b)) continue;
            // Measured from the inner end, both faces of an edge agree on the point exactly.
            const Vec3& from = inside(a) ? a : b;
            const Vec3& to = inside(a) ? b : a;
            Vec3 crossing = from + (to - from) * ((at - from[axis]) / (to[axis] - from[axis]));
            // Set outright, because rounding in the line above could leave the point slightly off
            // the plane.
            crossing[axis] = at;
            part.push_back(crossing);
            (inside(a) ? leaves : returns) = crossing;
            crossed = true;
        }
        // A convex face crosses the plane at most twice. The rim runs against the new edge of the
        // kept part, as neighbouring faces do along a shared edge.
        if (crossed && closed) rim.emplace_back(Vec2(returns[u], returns[v]), Vec2(leaves[u], leaves[v]));
        if (part.size() >= 3) kept.push_back(std::move(part));
    }
    for (Face& cap : FillSegments(rim)) {
        for (Vec3& corner : cap) {
            // Copied first, since writing one coordinate could overwrite another still to be read.
            // For axis 0 at 1, the flat point (3, 4) becomes (1, 3, 4).
            const Vec2 flat(corner);
            corner[axis] = at;
            corner[u] = flat.x;
            corner[v] = flat.y;
        }
        if (side > 0) std::ranges::reverse(cap);
        kept.push_back(std::move(cap));
    }
    return kept;
}

// Boxes that merely touch do not overlap.
bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

}  // namespace

Vec3 FaceNormal(const Face& face) {
    Vec3 sum(0);
    // Sums a fan of triangles weighted by area, so a few corners in a line do not spoil the
    // result.
    for (size_t i = 2; i < face.size(); ++i) sum += glm::cross(face[i - 1] - face[0], face[i] - face[0]);
    const float length = glm::length(sum);
    return length > kNoArea ? sum / length : Vec3(0);
}

Bounds BoundsOf(const Solid& solid) {
    Bounds bounds;
    for (const Face& face : solid)
        for (const Vec3& corner : face) bounds.Enclose(corner);
    return bounds;
}

void TransformSolid(Solid& solid, const Mat4& matrix) {
    // Two flipped axes cancel out; only an odd number turns the faces inside out.
    const bool mirrors = glm::determinant(glm::mat3(matrix)) < 0;
    for (Face& face : solid) {
        for (Vec3& corner : face) corner = TransformPoint(matrix, corner);
        if (mirrors) std::ranges::reverse(face);
    }
}

Solid Intersect(Solid solid, const Bounds& box, bool closed) {
    const Bounds bounds = BoundsOf(solid);
    if (!Overlap(bounds, box)) return {};
    for (int axis = 0; axis < 3; ++axis) {
        // Cutting only where the solid sticks out also spares a face lying exactly in the box's
        // side, which Slice would drop.
        if (bounds.min[axis] < box.min[axis]) solid = Slice(solid, axis, box.min[axis], -1, closed);
        if (bounds.max[axis] > box.max[axis]) solid = Slice(solid, axis, box.max[axis], 1, closed);
    }
    return solid;
}

Solid Subtract(Solid solid, const Bounds& box, bool closed) {
    const Bounds bounds = BoundsOf(solid);
    if (!Overlap(bounds, box)) return solid;
    Solid outside;
    // Sets the outer slab aside and carries on with the rest, so slabs never overlap. A cube from
    // 0 to 3 around a box from 1 to 2 gives six slabs, the later ones smaller, and the core is
    // left behind.
    const auto peel = [&](int axis, float at, float side) {
        std::ranges::move(Slice(solid, axis, at, side, closed), std::back_inserter(outside));
        solid = Slice(solid, axis, at, -side, closed);
    };
    for (int axis = 0; axis < 3; ++axis) {
        if (bounds.min[axis] < box.min[axis]) peel(axis, box.min[axis], 1);
        if (bounds.max[axis] > box.max[axis]) peel(axis, box.max[axis], -1);
    }
    return outside;
}

}  // namespace engine
