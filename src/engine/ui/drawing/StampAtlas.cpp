/*
 * Rasterises glyphs and icons on first use and packs them into a texture page, shelf by shelf.
 * Glyph and IconStamp look in the map first; on a miss they hand a coverage to Insert, which pads
 * it, finds room, writes the pixels and records the quad with its texture coordinates. A full page
 * resets the whole atlas, and stamps handed out earlier keep the old texture through their own
 * pointers.
 */
#include "engine/ui/drawing/StampAtlas.h"

#include <utility>

#include "engine/base/Startup.h"
#include "engine/render/Texture.h"
#include "engine/scene/Frame.h"
#include "engine/text/Font.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {

constexpr int kPageSize = 2048;
/// Empty pixels around each stamp, so that filtering finds nothing of its neighbours.
constexpr int kBorder = 2;
constexpr float kSizeStepsPerPixel = 32;

/// Lays one coverage over another that is large enough to hold it.
void Overlay(Coverage& onto, const Coverage& part) {
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            // Tops are measured upwards while rows run downwards, hence onto.top - part.top.
            uint8_t& pixel = onto.pixels[(onto.top - part.top + y) * onto.width + part.left - onto.left + x];
            // Covers only what is still uncovered, so the sum stays within 255: 128 over 128 gives
            // 128 + 63 = 191.
            pixel = static_cast<uint8_t>(pixel + (255 - pixel) * part.pixels[y * part.width + x] / 255);
        }
    }
}

Coverage Combine(const Coverage& a, const Coverage& b, int border) {
    Coverage both;
    both.left = std::min(a.left, b.left) - border;
    both.top = std::max(a.top, b.top) + border;
    // The left edge already lies one border out, so adding the border once more leaves it on both
    // sides.
    both.width = std::max(a.left + a.width, b.left + b.width) + border - both.left;
    both.height = both.top - std::min(a.top - a.height, b.top - b.height) + border;
    both.pixels.resize(static_cast<size_t>(both.width) * both.height);
    Overlay(both, a);
    Overlay(both, b);
    return both;
}

}  // namespace

// Otherwise the static atlas would hold its texture until the program's statics are destroyed.
ON_STARTUP {
    Frame::AddShutdown([] { StampAtlas::Shared() = {}; });
}

StampAtlas& StampAtlas::Shared() {
    static StampAtlas atlas;
    return atlas;
}

Stamp StampAtlas::Glyph(const Font& font, unsigned glyph, float pixelSize, int quarter) {
    // Nearby sizes share a stamp: 12.01 becomes 384 steps, which is rasterised as exactly 12.
    // Using the rounded size keeps the result independent of which request came first.
    const int steps = RoundToInt(pixelSize * kSizeStepsPerPixel);
    const Key key{&font, static_cast<int>(glyph), steps, quarter};
    if (const auto known = stamps_.find(key); known != stamps_.end()) return known->second;
    return Insert(
        key, font.Rasterise(glyph, static_cast<float>(steps) / kSizeStepsPerPixel, static_cast<float>(quarter) / 4));
}

Stamp StampAtlas::IconStamp(const Icon& icon, IVec2 pixelSize) {
    const Key key{&icon, pixelSize.x, pixelSize.y, 0};
    if (const auto known = stamps_.find(key); known != stamps_.end()) return known->second;
    const Vec2 scale = Vec2(pixelSize) / icon.size;
    return Insert(key, Combine(icon.fill.Fill(scale), icon.stroke.Trace(scale, icon.strokeWidth), 0));
}

Stamp StampAtlas::Insert(const Key& key, const Coverage& coverage) {
    // Combining with an empty coverage at the same corner adds the border and nothing else.
    const Coverage padded = Combine(coverage, {.left = coverage.left, .top = coverage.top, .pixels = {}}, kBorder);
    const IVec2 size(padded.width, padded.height);
    // The empty stamp is stored as well, so a blank glyph is not rasterised again. Past this check
    // a stamp is sure to fit on a fresh page.
    if (coverage.pixels.empty() || size.x > kPageSize || size.y > kPageSize) return stamps_[key] = {};

    if (cursor_.x + size.x > kPageSize) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    // The reset clears map, cursor and shelf height together, so later lookups cannot return
    // stamps from the old page.
    if (!page_ || cursor_.y + size.y > kPageSize) {
        *this = {};
        page_ = Texture::Create(kPageSize, kPageSize, Texture::Format::Alpha);
    }
    page_->Write(cursor_.x, cursor_.y, size.x, size.y, padded.pixels);

    // Rows are stored top first. The quad takes in one pixel of the border, for smooth edges when it is turned.
    constexpr int kSkipped = kBorder - 1;
    const Vec2 topLeft(padded.left + kSkipped, padded.top - kSkipped);
    const Vec2 shown(size - 2 * kSkipped);
    // A 10 by 12 coverage is padded to 14 by 16 and shown as 12 by 14. At cursor (0, 0) its
    // texture corners are (1, 15) and (13, 1) before division; the lower left has the larger v
    // because rows run downwards.
    const Vec2 first(cursor_ + kSkipped);
    cursor_.x += size.x;
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return stamps_[key] = {page_,
                           {topLeft.x, topLeft.y - shown.y, shown.x, shown.y},
                           (first + Vec2(0, shown.y)) / float{kPageSize},
                           (first + Vec2(shown.x, 0)) / float{kPageSize}};
}

}  // namespace engine
