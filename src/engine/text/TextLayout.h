#pragma once

#include "engine/text/Font.h"

#include <limits>

namespace engine {

/// How a text is set.
struct TextStyle {
    const Font* font = &Font::Default();
    float size = 1;         ///< The em, in the caller's units.
    float lineSpacing = 1;  ///< A factor on the usual 1.3 ems from one baseline to the next.
    float alignment = 0;    ///< 0 sets lines flush left, 0.5 centres them and 1 sets them flush right.
    float wrapWidth = std::numeric_limits<float>::infinity();
    float scale = 1;  ///< A factor on `size` and on every <size=N>, for shrinking a text as a whole.

    bool operator==(const TextStyle&) const = default;
};

/// A glyph and the place of its origin on the baseline.
struct PlacedGlyph {
    const Font* font = nullptr;
    unsigned glyph = 0;
    float size = 0;
    glm::vec2 position{0};
};

/// A text shaped and broken into lines. The origin is the top left corner of the block, and y is up.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 size{0};  ///< The widest line and the sum of all lines.
    int lineCount = 0;
    bool splitsWord = false;  ///< A word was wider than a line and had to be cut.
};

/// Lines break at line feeds and, where they would pass the wrap width, after spaces and hyphens.
/// `<size=N>` sets what follows at size N until `</size>`; anything else in angle brackets is ordinary text.
TextLayout LayOutText(std::string_view text, const TextStyle& style);

}  // namespace engine
