/*
 * Turns a text into polygons: the layout places the glyphs, and each glyph's contours are scaled
 * and moved to their place in the centred block. GroupContours then sorts them by the sign of
 * their area into outer pieces and holes. Glyphs are grouped one at a time, so a hole never lands
 * in a neighbouring letter.
 */
#include "engine/text/TextOutline.h"

#include <algorithm>

namespace engine {

namespace {

/// Positive for a counter-clockwise contour.
float SignedArea(const Contour& contour) {
    float twice = 0;
    for (size_t i = 0, before = contour.size() - 1; i < contour.size(); before = i++) {
        twice += contour[before].x * contour[i].y - contour[i].x * contour[before].y;
    }
    return twice / 2;
}

// Counts the edges that a ray to the right of the point crosses; an odd count means inside. The
// test on y takes one end of an edge but not the other, so a shared corner counts once and level
// edges never reach the division.
bool Encloses(const Contour& contour, glm::vec2 point) {
    bool inside = false;
    for (size_t i = 0, before = contour.size() - 1; i < contour.size(); before = i++) {
        const glm::vec2 a = contour[before];
        const glm::vec2 b = contour[i];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

std::vector<GlyphPolygon> GroupContours(std::vector<Contour> contours) {
    std::vector<GlyphPolygon> pieces;
    std::vector<Contour> holes;
    // Some fonts wind a few of their glyphs the other way. The largest contour is never a hole.
    const auto largest =
        std::ranges::max_element(contours, {}, [](const Contour& c) { return std::abs(SignedArea(c)); });
    const bool clockwise = largest != contours.end() && SignedArea(*largest) < 0;
    for (Contour& contour : contours) {
        if (clockwise) std::ranges::reverse(contour);
        if (SignedArea(contour) > 0) {
            pieces.push_back({std::move(contour), {}});
        } else {
            holes.push_back(std::move(contour));
        }
    }
    // Smallest first, so that a hole goes to the innermost piece around it.
    std::ranges::sort(pieces, {}, [](const GlyphPolygon& piece) { return SignedArea(piece.outer); });
    // A hole needs all its points inside a piece; one that fits no piece is dropped.
    for (Contour& hole : holes) {
        const auto around = std::ranges::find_if(pieces, [&](const GlyphPolygon& piece) {
            return std::ranges::all_of(hole, [&](glm::vec2 point) { return Encloses(piece.outer, point); });
        });
        if (around != pieces.end()) around->holes.push_back(std::move(hole));
    }
    return pieces;
}

}  // namespace

std::vector<GlyphPolygon> OutlineText(std::string_view text, const TextStyle& style, int curveSteps) {
    const TextLayout layout = LayOutText(text, style);
    // The block spans y from 0 down to -size.y, so a 4 by 2 block has its centre at (2, -1).
    const glm::vec2 centre(layout.size.x / 2, -layout.size.y / 2);
    std::vector<GlyphPolygon> polygons;
    for (const PlacedGlyph& placed : layout.glyphs) {
        std::vector<Contour> contours = placed.font->Outline(placed.glyph, curveSteps);
        for (Contour& contour : contours) {
            for (glm::vec2& point : contour) point = point * placed.size + placed.position - centre;
        }
        std::ranges::move(GroupContours(std::move(contours)), std::back_inserter(polygons));
    }
    return polygons;
}

}  // namespace engine
