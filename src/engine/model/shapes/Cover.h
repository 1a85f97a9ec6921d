#pragma once

#include <optional>
#include <span>

#include "engine/model/shapes/Solid.h"

namespace engine {

/// A convex shape, which hides whatever lies inside it or flat against it.
class Cover {
public:
    /// Nothing when the solid is not convex, or has too many faces to be worth trying.
    static std::optional<Cover> Of(const Solid& solid);

    /// What is left to draw of a face: nothing at all, or the rims of a large one. No value when the face is best
    /// drawn as it is.
    static std::optional<Solid> Uncovered(const Face& face, std::span<const Cover* const> covers);

    bool Touches(const Bounds& box) const;

private:
    bool Holds(const Face& face, Vec3 lift) const;
    /// Returns the part of `face` inside, and adds the others to `outside`.
    Face Cut(Face face, Vec3 lift, Solid& outside) const;

    Bounds bounds_;
    /// A point's dot product with each is its height over that side.
    std::vector<Vec4> planes_;
};

}  // namespace engine
