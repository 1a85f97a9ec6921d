#pragma once

#include "engine/text/TextLayout.h"

namespace engine {

/// One connected piece of a letter, ready for triangulating: the dot of an i is a piece of its own.
struct GlyphPolygon {
    Contour outer;               ///< Counter-clockwise.
    std::vector<Contour> holes;  ///< Clockwise.
};

/// A text as flat polygons in the units of `style.size`, x right and y up, with the block's centre at the origin.
std::vector<GlyphPolygon> OutlineText(std::string_view text, const TextStyle& style, int curveSteps = 3);

}  // namespace engine
