#pragma once

#include <limits>

#include "engine/base/Math.h"
#include "engine/render/CanvasSource.h"
#include "engine/render/PixelRect.h"

namespace engine {

/// The box that some points take up after a projection; in a camera's, the visible part is -1 to 1 on each axis.
struct Extent {
    static Extent Of(const Bounds& bounds, const Mat4& projection);
    static Extent Of(const FlatBatch& batch, const Mat4& projection);

    /// A point behind a perspective camera makes the extent cover the whole view.
    void Add(Vec3 point, const Mat4& projection);
    void Add(const Extent& other);

    Extent Intersection(const Extent& other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }
    Extent Visible() const { return Intersection({Vec3(-1), Vec3(1)}); }
    bool IsEmpty() const { return low.x > high.x || low.y > high.y || low.z > high.z; }
    float Depth() const { return (low.z + high.z) / 2; }

    /// Every pixel of `viewport` that it touches.
    PixelRect Covered(const PixelRect& viewport) const;

    /// The pixels of `viewport` whose centres it holds.
    PixelRect Enclosed(const PixelRect& viewport) const;

    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};
};

}  // namespace engine
