#pragma once

#include "engine/text/Coverage.h"

#include <glm/vec2.hpp>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A closed polygon; the last point joins the first.
using Contour = std::vector<glm::vec2>;

/// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
    unsigned glyph = 0;
    int character = 0;  ///< Index of the first character that it stands for.
    float advance = 0;
    glm::vec2 offset{0};
};

/// An installed typeface. Fonts are loaded on first use, live for the whole run and may be used from any thread.
class Font {
public:
    /// Names are a family with an optional style: "Andika", "Andika-Bold", "Vollkorn", "Vollkorn-MediumItalic".
    /// Gives none for a font that is not installed.
    static const Font* Find(std::string_view name);
    /// Throws for a font that is not installed.
    static const Font& Get(std::string_view name);
    /// Andika, which also lends the characters that another font lacks.
    static const Font& Default();

    ~Font();

    const std::string& Name() const { return name_; }
    /// The height of a capital letter, in ems.
    float CapHeight() const { return capHeight_; }
    bool Has(char32_t character) const;

    /// Applies kerning, ligatures and mark placement to a run of characters.
    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    /// Draws a glyph at `pixelSize` pixels to the em, moved right by a fraction of a pixel.
    Coverage Rasterise(unsigned glyph, float pixelSize, float shift = 0) const;
    /// A glyph's outline in ems, y up, each curve cut into `curveSteps` lines. Outer contours run clockwise.
    std::vector<Contour> Outline(unsigned glyph, int curveSteps) const;

private:
    struct Face;

    Font(std::string name, std::unique_ptr<Face> face);

    std::string name_;
    std::unique_ptr<Face> face_;
    float capHeight_ = 0;
    mutable std::mutex mutex_;
};

}  // namespace engine
