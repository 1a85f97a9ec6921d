#pragma once

#include <span>

#include "engine/base/Color.h"
#include "engine/ui/drawing/ClipRegion.h"

namespace engine {

struct Icon;
struct Stamp;
struct TextLayout;

/// Turns one canvas's shapes and text into batches of triangles. It works in real pixels, so that upright things land
/// on whole ones and every edge is smoothed by exactly one. Shapes are plain coloured geometry, which is what a
/// software rasteriser draws fastest; only text and icons sample a texture.
class Painter {
public:
    Painter(std::vector<FlatBatch>& batches, const Mat4& pixelsToWorld);

    /// Says that the pixels are the screen's: things snap to them, and what lies outside is dropped.
    void SetScreenSize(Vec2 pixels) { screen_ = pixels; }
    void PushClip(ClipRegion region) { clips_.push_back(std::move(region)); }
    void PopClip() { clips_.pop_back(); }

    /// Starts a graphic, whose units the calls below use. One that is `resizing` gets its stamps in coarse steps of
    /// size, so that an animation does not rasterise them anew for every frame.
    void Begin(const Mat4& toPixels, std::shared_ptr<Material> material, bool resizing);
    const Mat4& ToPixels() const { return toPixels_; }

    /// `fade` is the opacity at the top and at the bottom.
    void DrawBox(const RoundedBox& box, Color color, Vec2 fade);
    void DrawPicture(const RoundedBox& box, const std::shared_ptr<Texture>& texture, const Rect& uv, Color color);
    void DrawOutline(const RoundedBox& box, float width, Color color);
    void DrawAroundHole(const Rect& rect, float hole, Color color);
    void DrawShadow(const RoundedBox& box, float spread, Color color);
    void DrawIcon(const Icon& icon, const Rect& rect, Color color);
    void DrawText(const TextLayout& layout, Vec2 topLeft, Color color);

private:
    /// One of the concentric edges that a shape is made of.
    struct Ring {
        float inset;
        float opacity;
    };
    struct Surface {
        Color color;
        Vec2 fade{1, 1};
        std::shared_ptr<Texture> texture = {};
        Rect uv{0, 0, 1, 1};
    };

    void Fill(const RoundedBox& box, const Surface& surface);
    /// Joins each ring to the next, outermost first, and fills the last unless it is transparent.
    void DrawRings(const RoundedBox& box, int cornerSteps, std::span<const Ring> rings, const Surface& surface);
    void DrawStamp(const Stamp& stamp, Vec2 origin, Vec2 unitsPerPixel, Color color);
    float StampScale() const;
    Vec2 Snapped(Vec2 point) const;
    RoundedBox Snapped(const RoundedBox& box) const;
    Vec3 InPixels(Vec2 point) const { return TransformPoint(toPixels_, Vec3(point, 0)); }
    void Emit(std::span<const FlatVertex> polygon, const std::shared_ptr<Texture>& texture);
    void Append(std::span<const FlatVertex> polygon, const std::shared_ptr<Texture>& texture);

    std::vector<FlatBatch>& batches_;
    size_t firstBatch_;
    Mat4 pixelsToWorld_;
    std::optional<Vec2> screen_;
    std::vector<ClipRegion> clips_;

    Mat4 toPixels_{1};
    std::shared_ptr<Material> material_;
    float scale_ = 1;
    bool resizing_ = false;
    /// Upright, at rest and on the screen.
    bool snapping_ = false;
};

}  // namespace engine
