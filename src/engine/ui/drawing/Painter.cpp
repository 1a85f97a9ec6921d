/*
 * Turns boxes, shadows, icons and text into triangles, grouped in batches by texture and material.
 * Begin has to come first, since it sets the matrix, scale, material and snapping that the drawing
 * methods use. Shapes become rings of corners and pictures from the atlas become quads; both go
 * through Emit, which drops or clips them in pixels, and Append, which moves them to world space.
 * Soft edges are made of geometry whose alpha falls to 0.
 */
#include "engine/ui/drawing/Painter.h"

#include <utility>

#include "engine/text/TextLayout.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/drawing/StampAtlas.h"

namespace engine {

namespace {

// Larger icons and glyphs are rendered at this many pixels and stretched.
constexpr float kLargestStamp = 1024;
constexpr float kSmallestGlyph = 2;
constexpr int kShadowRings = 7;
constexpr int kLeastShadowCornerSteps = 5;

}  // namespace

Painter::Painter(std::vector<FlatBatch>& batches, const Mat4& pixelsToWorld)
    : batches_(batches), firstBatch_(batches.size()), pixelsToWorld_(pixelsToWorld) {}

void Painter::Begin(const Mat4& toPixels, std::shared_ptr<Material> material, bool resizing) {
    toPixels_ = toPixels;
    material_ = std::move(material);
    scale_ = PixelsPerUnit(toPixels);
    resizing_ = resizing;
    const float slant = std::abs(toPixels[0].y) + std::abs(toPixels[1].x);
    // Snapping needs axes that stay parallel to the screen's, and a scale other than 0 on both,
    // because Snapped divides by them. It is off during resizing, where edges would jump from
    // pixel to pixel.
    snapping_ = screen_ && !resizing && slant < scale_ * 1e-4f && toPixels[0].x * toPixels[1].y != 0;
}

void Painter::DrawBox(const RoundedBox& box, Color color, Vec2 fade) {
    Fill(box, {color, fade});
}

void Painter::DrawPicture(const RoundedBox& box, const std::shared_ptr<Texture>& texture, const Rect& uv, Color color) {
    Fill(box, {.color = color, .texture = texture, .uv = uv});
}

void Painter::DrawOutline(const RoundedBox& box, float width, Color color) {
    const float half = 0.5f / scale_;
    // A line thinner than a pixel is drawn one pixel wide and fainter instead: a quarter of a
    // pixel becomes a whole one at opacity 0.25.
    const float drawn = std::max(width, 2 * half);
    const float opacity = width / drawn;
    // At a scale of 1, a width of 3 gives insets of -0.5, 0.5, 2.5 and 3.5. The last ring is
    // transparent, so DrawRings leaves the middle open.
    const Ring rings[] = {{-half, 0}, {half, opacity}, {drawn - half, opacity}, {drawn + half, 0}};
    DrawRings(Snapped(box), box.CornerSteps(scale_), rings, {color});
}

// Works in a square from -1 to 1 that is stretched over the rectangle, so `hole` is a radius in
// which 1 touches the middle of each side. The rim is made of straight pieces with their ends on
// the circle; they run inside it, so no gap opens outside the hole.
void Painter::DrawAroundHole(const Rect& rect, float hole, Color color) {
    constexpr int kStepsPerSide = 4;
    const auto outer = [&](Vec2 point) {
        const Vec2 uv = point / 2.0f + 0.5f;
        return FlatVertex{InPixels(rect.Min() + uv * rect.Size()), uv, color.AsVec4()};
    };
    // The limit of 1 keeps the inner point from passing the outer one. With a hole of 1.2, the
    // quad has no depth at the middle of a side, but still covers the corners.
    const auto inner = [&](Vec2 point) { return outer(point * std::min(hole / glm::length(point), 1.0f)); };
    for (const Vec2& side : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) {
        const auto along = [&](int step) { return side + Vec2(-side.y, side.x) * (2.0f * step / kStepsPerSide - 1); };
        for (int step = 0; step < kStepsPerSide; ++step) {
            const Vec2 from = along(step), to = along(step + 1);
            const FlatVertex quad[] = {outer(from), outer(to), inner(to), inner(from)};
            Emit(quad, nullptr);
        }
    }
}

void Painter::DrawShadow(const RoundedBox& box, float spread, Color color) {
    Ring rings[kShadowRings];
    for (int i = 0; i < kShadowRings; ++i) {
        const float inwards = static_cast<float>(i) / (kShadowRings - 1);
        // Runs from `spread` outside the box to half of it inside. The middle ring lies a quarter
        // of the spread outside, at an opacity of about 0.35.
        rings[i] = {spread * (1.5f * inwards - 1), std::pow(SmoothStep(0, 1, inwards), 1.5f)};
    }
    // The minimum rounds the shadow's corners even where the box has square ones.
    DrawRings(box, std::max(box.CornerSteps(scale_), kLeastShadowCornerSteps), rings, {color});
}

void Painter::DrawIcon(const Icon& icon, const Rect& rect, Color color) {
    const Rect area = Snapped(RoundedBox{rect}).rect;
    // Rounding changes the size a little, and the units per pixel passed below make up for it: 24
    // units at a scale of 1.5 are 36 pixels of 2/3 unit each.
    const IVec2 pixels = glm::clamp(glm::round(area.Size() * StampScale()), 1.0f, kLargestStamp);
    DrawStamp(StampAtlas::Shared().IconStamp(icon, pixels), {area.x, area.Max().y}, area.Size() / Vec2(pixels), color);
}

void Painter::DrawText(const TextLayout& layout, Vec2 topLeft, Color color) {
    const Vec2 origin = Snapped(topLeft);
    const float scale = StampScale();
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const float pixelSize = std::min(glyph.size * scale, kLargestStamp);
        if (pixelSize < kSmallestGlyph) continue;
        Vec2 offset = glyph.position;
        int quarter = 0;
        if (snapping_) {
            // Baselines sit on whole pixels; along the line, quarters of a pixel keep the spacing even.
            const int quarters = RoundToInt(offset.x * scale * 4);
            // The low two bits pick the quarter and the shift gives the whole pixel. 10.6 becomes
            // 42 quarters, so pixel 10 and quarter 2. Negative places work too: -1 gives pixel -1
            // and quarter 3.
            quarter = quarters & 3;
            offset = Vec2(quarters >> 2, RoundToInt(offset.y * scale)) / scale;
        }
        DrawStamp(StampAtlas::Shared().Glyph(*glyph.font, glyph.glyph, pixelSize, quarter), origin + offset,
                  Vec2(glyph.size / pixelSize), color);
    }
}

void Painter::Fill(const RoundedBox& box, const Surface& surface) {
    const int steps = box.CornerSteps(scale_);
    const float half = 0.5f / scale_;
    const Ring sharp[] = {{0, 1}};
    const Ring smoothed[] = {{-half, 0}, {half, 1}};
    // A snapped box without corner steps has its edges on pixel borders and needs no soft rim.
    // Others fade over one pixel, centred on the edge.
    DrawRings(Snapped(box), steps, snapping_ && steps == 0 ? std::span<const Ring>(sharp) : smoothed, surface);
}

// Joins each ring to the one before it by a band of quads, so every ring must have the same number
// of points. The first has nothing to join to and draws nothing by itself.
void Painter::DrawRings(const RoundedBox& box, int cornerSteps, std::span<const Ring> rings, const Surface& surface) {
    FlatPolygon outer;
    for (const Ring& ring : rings) {
        FlatPolygon inner;
        for (const Vec2& point : box.Edge(ring.inset, cornerSteps)) {
            const Vec2 across = (point - box.rect.Min()) / box.rect.Size();
            // `fade.x` is the opacity at the top and `fade.y` the one at the bottom, as y grows
            // upwards.
            const float opacity = surface.color.a * ring.opacity * Lerp(surface.fade.y, surface.fade.x, across.y);
            inner.push_back({InPixels(point), surface.uv.Min() + across * surface.uv.Size(),
                             surface.color.WithAlpha(opacity).AsVec4()});
        }
        for (size_t i = 0, before = outer.size() - 1; i < outer.size(); before = i++) {
            const FlatVertex quad[] = {outer[before], outer[i], inner[i], inner[before]};
            Emit(quad, surface.texture);
        }
        outer = std::move(inner);
    }
    // Fills the middle only when the innermost ring is visible, which is what keeps outlines
    // hollow.
    if (rings.back().opacity > 0) Emit(outer, surface.texture);
}

void Painter::DrawStamp(const Stamp& stamp, Vec2 origin, Vec2 unitsPerPixel, Color color) {
    if (!stamp.texture) return;
    const auto corner = [&](Vec2 across) {
        return FlatVertex{InPixels(origin + (stamp.box.Min() + stamp.box.Size() * across) * unitsPerPixel),
                          glm::mix(stamp.uvMin, stamp.uvMax, across), color.AsVec4()};
    };
    const FlatVertex quad[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    Emit(quad, stamp.texture);
}

float Painter::StampScale() const {
    // While the size changes, the scale is rounded up to a half power of two, such as 1, 1.41, 2
    // or 2.83, so many frames can share one stamp. A scale of 1.1 uses 1.41; rounding up means
    // that stamps are shrunk rather than enlarged.
    return resizing_ ? std::exp2(std::ceil(std::log2(scale_) * 2) / 2) : scale_;
}

Vec2 Painter::Snapped(Vec2 point) const {
    if (!snapping_) return point;
    const Vec2 pixel = InPixels(point);
    // The bias keeps an edge that falls between two pixels from flickering with rounding errors.
    return point + (glm::floor(pixel + 0.51f) - pixel) / Vec2(toPixels_[0].x, toPixels_[1].y);
}

RoundedBox Painter::Snapped(const RoundedBox& box) const {
    if (!snapping_) return box;
    // Boxes that touch must share an edge; round things must keep their proportions.
    const Vec2 pixel = 1.0f / glm::abs(Vec2(toPixels_[0].x, toPixels_[1].y));
    const Vec2 min = Snapped(box.rect.Min());
    const Vec2 size = box.radius > 0 ? glm::round(box.rect.Size() / pixel) * pixel : Snapped(box.rect.Max()) - min;
    // Both edges of a thin line can snap to the same pixel; the minimum keeps it one pixel thick.
    return {Rect::FromMinMax(min, min + glm::max(size, pixel)), box.radius};
}

void Painter::Emit(std::span<const FlatVertex> polygon, const std::shared_ptr<Texture>& texture) {
    if (screen_) {
        Bounds box;
        for (const FlatVertex& vertex : polygon) box.Enclose(vertex.position);
        if (box.max.x < 0 || box.max.y < 0 || box.min.x > screen_->x || box.min.y > screen_->y) return;
    }
    if (clips_.empty()) return Append(polygon, texture);

    std::vector<FlatPolygon> parts{{polygon.begin(), polygon.end()}};
    for (const ClipRegion& clip : clips_) {
        // Each region cuts what the previous ones left, so only their common area remains. The
        // exchange empties `parts` first, so that Cut does not append to the list being walked.
        for (const FlatPolygon& part : std::exchange(parts, {})) clip.Cut(part, parts);
    }
    for (const FlatPolygon& part : parts) Append(part, texture);
}

void Painter::Append(std::span<const FlatVertex> polygon, const std::shared_ptr<Texture>& texture) {
    // Looks only at the last batch, since joining an earlier one would change the drawing order.
    // Batches that were there before this painter are not extended.
    if (batches_.size() == firstBatch_ || batches_.back().texture != texture || batches_.back().material != material_) {
        batches_.emplace_back();
        batches_.back().texture = texture;
        batches_.back().material = material_;
    }
    FlatBatch& batch = batches_.back();
    const auto first = static_cast<uint32_t>(batch.vertices.size());
    for (FlatVertex vertex : polygon) {
        vertex.position = TransformPoint(pixelsToWorld_, vertex.position);
        batch.vertices.push_back(vertex);
    }
    // A fan around the first corner, which is right only for convex polygons: a quad gives 0, 1, 2
    // and 0, 2, 3.
    for (uint32_t i = 2; i < polygon.size(); ++i)
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
}

}  // namespace engine
