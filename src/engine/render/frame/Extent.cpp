/*
 * Projects bounds, batches and points into boxes, and turns such boxes into pixel rectangles. An
 * extent starts with low above high, so the first point sets both ends and one without points
 * stays empty.
 */
#include "engine/render/frame/Extent.h"

namespace engine {
namespace {

PixelRect ToPixels(const Extent& extent, const PixelRect& viewport, float margin) {
    const Extent visible = extent.Visible();
    if (visible.IsEmpty()) return {};
    const Vec2 half = Vec2(viewport.width, viewport.height) / 2.0f;
    // Rounding the ends picks pixels by their centres: 2.3 to 5.6 gives pixels 2 to 5 without a
    // margin, and 1 to 6 with one of 1.5.
    const glm::ivec2 low = glm::round((Vec2(visible.low) + 1.0f) * half - margin);
    const glm::ivec2 high = glm::round((Vec2(visible.high) + 1.0f) * half + margin);
    return PixelRect::Between(low.x, low.y, high.x, high.y).Moved(viewport.x, viewport.y).Intersection(viewport);
}

}  // namespace

Extent Extent::Of(const Bounds& bounds, const Mat4& projection) {
    Extent extent;
    if (bounds.IsEmpty()) return extent;
    for (int corner = 0; corner < 8; ++corner) extent.Add(bounds.Corner(corner), projection);
    return extent;
}

Extent Extent::Of(const FlatBatch& batch, const Mat4& projection) {
    Extent extent;
    for (const FlatVertex& vertex : batch.vertices) extent.Add(vertex.position, projection);
    return extent;
}

void Extent::Add(Vec3 point, const Mat4& projection) {
    const Vec4 projected = projection * Vec4(point, 1);
    if (projected.w > 0) {
        const Vec3 place = Vec3(projected) / projected.w;
        Add({place, place});
    } else {
        // With visible points, this stretches the box over the view. If every point is behind,
        // `Visible` gives a low z of -1 and a high z of -2, which is empty.
        Add({Vec3(-1, -1, -2), Vec3(1, 1, -2)});
    }
}

void Extent::Add(const Extent& other) {
    // A box clipped to nothing still has finite ends that would stretch this one.
    if (other.IsEmpty()) return;
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
}

PixelRect Extent::Covered(const PixelRect& viewport) const {
    return ToPixels(*this, viewport, 1.5f);
}

PixelRect Extent::Enclosed(const PixelRect& viewport) const {
    return ToPixels(*this, viewport, 0);
}

}  // namespace engine
