#include "engine/render/frame/DepthRaster.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Keep = DepthRaster::Model::Keep;
using Corners = std::array<std::uint32_t, 3>;

constexpr int kSize = 64;
constexpr std::uint16_t kFar = 65535;

/// A picture that sees -1 to 1 on each axis, so positions are where they land; depth runs from 0 at z = -1.
struct Raster {
    Raster() { raster.Resize({kSize, kSize}); }

    void Draw(std::span<const Vec3> positions, std::span<const Corners> triangles, Keep keep = Keep::Both,
              PixelRect rect = {0, 0, kSize, kSize}) {
        const DepthRaster::Model model{positions, triangles, Mat4(1), keep};
        raster.Draw(rect, std::span(&model, 1));
    }

    std::uint16_t At(int x, int y) const { return raster.Depths()[static_cast<std::size_t>(y) * kSize + x]; }

    int Covered() const {
        return static_cast<int>(
            std::ranges::count_if(raster.Depths(), [](std::uint16_t depth) { return depth != kFar; }));
    }

    DepthRaster raster;
};

// A square of 40 by 40 pixels, tilted in depth and cut along a diagonal that no pixel centre avoids.
const std::vector<Vec3> kSquare{{-0.5f, -0.5f, -0.5f}, {0.75f, -0.5f, 0}, {0.75f, 0.75f, 0.5f}, {-0.5f, 0.75f, 0}};
const std::vector<Corners> kLowerRight{{0, 1, 2}};
const std::vector<Corners> kUpperLeft{{0, 2, 3}};

TEST(DepthRasterTest, TrianglesThatShareAnEdgeDrawEachPixelOnce) {
    Raster lower, upper, both;
    lower.Draw(kSquare, kLowerRight);
    upper.Draw(kSquare, kUpperLeft);
    both.Draw(kSquare, std::vector<Corners>{kLowerRight[0], kUpperLeft[0]});

    int overlaps = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            overlaps += lower.At(x, y) != kFar && upper.At(x, y) != kFar;
            EXPECT_EQ(both.At(x, y), std::min(lower.At(x, y), upper.At(x, y))) << x << ", " << y;
        }
    }
    EXPECT_EQ(overlaps, 0);
    // Centres from 16.5 to 55.5 lie inside: 40 by 40.
    EXPECT_EQ(both.Covered(), 40 * 40);
    EXPECT_EQ(lower.Covered() + upper.Covered(), 40 * 40);
}

TEST(DepthRasterTest, DepthFollowsThePlaneAndTheNearestWins) {
    const std::vector<Corners> quad{{0, 1, 2}, {0, 2, 3}};
    Raster raster;
    raster.Draw(kSquare, quad);
    // z = -0.5 + 0.4 (x + 0.5) + 0.4 (y + 0.5) in the square; depth is (z + 1) / 2 of the whole range.
    for (const IVec2& pixel : {IVec2(16, 16), IVec2(40, 20), IVec2(55, 55), IVec2(20, 50)}) {
        const Vec2 at = (Vec2(pixel) + 0.5f) / (kSize / 2.0f) - 1.0f;
        const float z = -0.5f + 0.4f * (at.x + 0.5f) + 0.4f * (at.y + 0.5f);
        EXPECT_NEAR(raster.At(pixel.x, pixel.y), (z + 1) / 2 * kFar, 1.0) << pixel.x << ", " << pixel.y;
    }

    // A flat square through the middle hides the far half of the tilted one and is hidden by its near half.
    const std::uint16_t nearCorner = raster.At(16, 16);
    const std::vector<Vec3> flat{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    const std::array<DepthRaster::Model, 2> models{DepthRaster::Model{flat, quad}, DepthRaster::Model{kSquare, quad}};
    raster.raster.Draw({0, 0, kSize, kSize}, models);
    EXPECT_EQ(raster.At(16, 16), nearCorner);
    EXPECT_EQ(raster.At(55, 55), kFar / 2 + 1);
    EXPECT_EQ(raster.At(0, 0), kFar / 2 + 1);
}

TEST(DepthRasterTest, CullsByTurnClipsByDepthAndKeepsOutsideTheRectangle) {
    const std::vector<Corners> anticlockwise{{0, 1, 2}};
    const std::vector<Corners> clockwise{{0, 2, 1}};
    const struct {
        const std::vector<Corners>* triangles;
        Keep keep;
        bool drawn;
    } cases[] = {{&anticlockwise, Keep::Anticlockwise, true},
                 {&anticlockwise, Keep::Clockwise, false},
                 {&clockwise, Keep::Clockwise, true},
                 {&clockwise, Keep::Anticlockwise, false},
                 {&clockwise, Keep::Both, true}};
    for (const auto& [triangles, keep, drawn] : cases) {
        Raster raster;
        raster.Draw(kSquare, *triangles, keep);
        EXPECT_EQ(raster.Covered() > 0, drawn) << static_cast<int>(keep);
    }

    // Tilted through the near end: only what lies beyond it is drawn.
    Raster clipped;
    const std::vector<Vec3> steep{{-1, -1, -3}, {1, -1, -3}, {1, 1, 1}, {-1, 1, 1}};
    clipped.Draw(steep, std::vector<Corners>{{0, 1, 2}, {0, 2, 3}});
    EXPECT_EQ(clipped.At(10, 10), kFar);
    EXPECT_NE(clipped.At(10, 60), kFar);

    Raster kept;
    kept.Draw(kSquare, std::vector<Corners>{{0, 1, 2}, {0, 2, 3}});
    const std::uint16_t before = kept.At(50, 50);
    kept.Draw({}, {}, Keep::Both, {0, 0, 32, 64});
    EXPECT_EQ(kept.At(20, 20), kFar);
    EXPECT_EQ(kept.At(50, 50), before);
}

}  // namespace
}  // namespace engine
