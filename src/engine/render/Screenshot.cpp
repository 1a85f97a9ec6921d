/*
 * Fills, combines and saves images held as rows from the bottom.
 */
#include "engine/render/Screenshot.h"

#include <stb/stb_image_write.h>

#include <glm/ext/vector_uint3_sized.hpp>
#include <stdexcept>

namespace engine {

Screenshot Screenshot::Filled(int width, int height, glm::u8vec4 color) {
    // The cast comes before the multiplication, so the product is not computed as an int.
    return {width, height, std::vector<glm::u8vec4>(static_cast<std::size_t>(width) * height, color)};
}

void Screenshot::Paste(const Screenshot& other, int x, int y) {
    for (int row = 0; row < other.height; ++row) {
        for (int column = 0; column < other.width; ++column) {
            pixels.at((y + row) * width + x + column) = other.At(column, row);
        }
    }
}

void Screenshot::Save(const std::filesystem::path& path, bool withAlpha) const {
    const int channels = withAlpha ? 4 : 3;
    std::vector<uint8_t> fromTop;
    fromTop.reserve(pixels.size() * channels);
    // PNG rows run from the top, so the last row is written first.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const glm::u8vec4 pixel = At(x, y);
            // With three channels the copy stops before alpha, the fourth byte.
            fromTop.insert(fromTop.end(), &pixel[0], &pixel[0] + channels);
        }
    }
    // A bare file name has no parent, and so no folder to make.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    if (stbi_write_png(path.c_str(), width, height, channels, fromTop.data(), width * channels) == 0) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

}  // namespace engine
