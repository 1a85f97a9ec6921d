#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// How much of each pixel a glyph or a path covers, top row first.
struct Coverage {
    int left = 0;  ///< Pixels from the origin to the left edge.
    int top = 0;   ///< Pixels from the origin up to the top edge.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine
