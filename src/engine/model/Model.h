#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/model/Mesh.h"

namespace engine {

/// Shapes merged into one mesh for each material. It never changes once built, so threads may share it.
struct Model {
    static constexpr const char* kLit = "lit";
    static constexpr const char* kGlow = "glow";
    static constexpr const char* kGlass = "glass";

    struct Part {
        std::string material;
        Mesh mesh;
    };

    std::vector<Part> parts;
    Bounds bounds;
};

using ModelPtr = std::shared_ptr<const Model>;

}  // namespace engine
