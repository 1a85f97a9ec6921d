#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/ext/vector_uint4_sized.hpp>
#include <vector>

namespace engine {

/// Pixels read back from a frame, in rows from the bottom.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<glm::u8vec4> pixels;

    static Screenshot Filled(int width, int height, glm::u8vec4 color);

    glm::u8vec4 At(int x, int y) const { return pixels.at(y * width + x); }

    /// Copies `other` in with its bottom left corner at (x, y). It must fit.
    void Paste(const Screenshot& other, int x, int y);

    /// Writes a PNG file, making its folder if need be. Throws when that fails. What a frame leaves in the alpha
    /// channel means nothing, so it is written only when asked for.
    void Save(const std::filesystem::path& path, bool withAlpha = false) const;
};

}  // namespace engine
