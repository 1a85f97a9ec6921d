#pragma once

#include <map>
#include <memory>

#include "engine/base/Math.h"
#include "engine/text/Coverage.h"

namespace engine {

class Font;
class Texture;
struct Icon;

/// A glyph or an icon, drawn at one size and kept in a texture.
struct Stamp {
    /// Null when it has no pixels.
    std::shared_ptr<Texture> texture;
    /// In pixels from its origin, y up.
    Rect box;
    /// At the box's lower left and upper right corners.
    Vec2 uvMin{0};
    Vec2 uvMax{0};
};

/// Packs stamps into one texture as they are first needed, so that text and icons share batches.
/// When the texture is full it starts a new one; batches already made keep the old.
class StampAtlas {
public:
    static StampAtlas& Shared();

    /// `quarter` moves the glyph right by that many quarters of a pixel.
    Stamp Glyph(const Font& font, unsigned glyph, float pixelSize, int quarter);
    /// The origin is the icon's top left corner.
    Stamp IconStamp(const Icon& icon, IVec2 pixelSize);

private:
    using Key = std::tuple<const void*, int, int, int>;

    Stamp Insert(const Key& key, const Coverage& coverage);

    std::map<Key, Stamp> stamps_;
    std::shared_ptr<Texture> page_;
    IVec2 cursor_{0};
    int shelfHeight_ = 0;
};

}  // namespace engine
