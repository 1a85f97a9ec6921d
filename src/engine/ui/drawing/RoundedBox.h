#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// How many pixels one unit covers under a transform into pixels.
inline float PixelsPerUnit(const Mat4& toPixels) {
    return std::max(glm::length(Vec3(toPixels[0])), glm::length(Vec3(toPixels[1])));
}

/// A rectangle with round corners. A radius of half the shorter side or more makes a pill or a disc.
struct RoundedBox {
    Rect rect;
    float radius = 0;

    float CornerRadius() const { return std::max(0.0f, std::min({radius, rect.width / 2, rect.height / 2})); }
    bool Contains(Vec2 point) const;
    /// Enough lines for a corner to look round at that many pixels per unit; 0 for a square one.
    int CornerSteps(float pixelsPerUnit) const;
    /// The edge moved inwards by `inset`, counter-clockwise. Equal `cornerSteps` give points that correspond.
    std::vector<Vec2> Edge(float inset, int cornerSteps) const;
};

}  // namespace engine
