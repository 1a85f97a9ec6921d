#pragma once

#include "engine/text/Coverage.h"

#include <glm/vec2.hpp>

#include <string_view>

namespace engine {

/// Lines and curves written as SVG path data, drawn by the rasteriser that draws the letters.
class VectorPath {
public:
    /// A run of connected points.
    struct Stroke {
        std::vector<glm::vec2> points;
        bool closed = false;
    };

    /// Reads the commands M, L, H, V, C, S, Q, A and Z, absolute and relative, and `O x y radius` for a circle.
    /// Throws std::invalid_argument on anything else.
    static VectorPath Parse(std::string_view data);

    /// Fills by the even-odd rule. Path units, y down, become `scale` pixels; the path's origin is the coverage's.
    Coverage Fill(glm::vec2 scale) const;
    /// Draws along the path with a round pen `width` path units wide.
    Coverage Trace(glm::vec2 scale, float width) const;

private:
    std::vector<Stroke> strokes_;
};

}  // namespace engine
