#include "engine/render/Screenshot.h"

#include <stb/stb_image_write.h>

#include <glm/ext/vector_uint3_sized.hpp>
#include <stdexcept>

namespace engine {

Screenshot Screenshot::Filled(int width, int height, glm::u8vec4 color) {
    return {width, height, std::vector<glm::u8vec4>(static_cast<std::size_t>(width) * height, color)};
}

void Screenshot::Paste(const Screenshot& other, int x, int y) {
    for (int row = 0; row < other.height; ++row) {
        for (int column = 0; column < other.width; ++column) {
            pixels.at((y + row) * width + x + column) = other.At(column, row);
        }
    }
}

void Screenshot::Save(const std::filesystem::path& path) const {
    std::vector<glm::u8vec3> fromTop;
    fromTop.reserve(pixels.size());
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) fromTop.emplace_back(At(x, y));
    }
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    constexpr int kChannels = 3;
    if (stbi_write_png(path.c_str(), width, height, kChannels, fromTop.data(), width * kChannels) == 0) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

}  // namespace engine
