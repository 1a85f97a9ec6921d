#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/PixelRect.h"

namespace engine {

/// A depth picture drawn by the processor, by the graphics library's rules: sampled at pixel centres, with corners
/// snapped to 256ths of a pixel, and with a shared edge's pixels going to one side only. A software renderer takes
/// longer to take in a shadow map's triangles than this takes to draw them all.
class DepthRaster {
public:
    /// A model's triangles, taken from `positions` and carried by `toClip` to where -1 to 1 is the whole picture.
    struct Model {
        enum class Keep { Both, Clockwise, Anticlockwise };

        std::span<const Vec3> positions;
        std::span<const std::array<std::uint32_t, 3>> triangles;
        Mat4 toClip{1};
        /// Seen from the picture's front, with y up.
        Keep keep = Keep::Both;
    };

    /// Everything is at the far end, as after a clear.
    void Resize(IVec2 size);
    IVec2 Size() const { return size_; }

    /// Clears `rect` and draws the models into it, nearer or equal depths winning; the rest stays as it is.
    void Draw(const PixelRect& rect, std::span<const Model> models);

    /// Row after row from the bottom, 0 nearest and 65535 furthest.
    const std::vector<std::uint16_t>& Depths() const { return depths_; }

private:
    using Subpixel = glm::vec<2, std::int64_t>;
    struct Triangle {
        /// Corners in 256ths of a pixel, anticlockwise.
        std::array<Subpixel, 3> corners;
        /// Depth in 0 to 65535 at `origin`, in pixels, and its change per pixel along x and y.
        Vec2 origin{0};
        float depth = 0;
        Vec2 slope{0};
        /// Pixels whose centres may be inside.
        PixelRect box;
    };

    /// Places the model's corners in `placed`, and writes to `triangles` those that reach into `rect`; returns how
    /// many.
    std::size_t AddTriangles(const Model& model, const PixelRect& rect, std::span<Vec3> placed,
                             std::span<Triangle> triangles) const;
    void Fill(const Triangle& triangle, int bottom, int top);

    IVec2 size_{0};
    std::vector<std::uint16_t> depths_;
    /// All models' corners where they land, and their triangles, kept from drawing to drawing.
    std::vector<Vec3> placed_;
    std::vector<Triangle> triangles_;
    /// For each band of rows, the triangles that reach into it.
    std::vector<std::vector<const Triangle*>> reaching_;
};

}  // namespace engine
