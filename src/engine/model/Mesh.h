#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// Packed, because vertices are most of the game's memory.
struct Vertex {
    /// `normal` has length 1; `color` is sRGB, as written in the palette.
    Vertex(Vec3 position, Vec3 normal, Color color);

    Vec3 Normal() const;
    Color Tint() const;

    Vec3 position;
    std::uint32_t packedNormal;  ///< Ten signed bits an axis.
    std::uint32_t packedColor;   ///< A byte a channel.
};

/// Another pose of a mesh: what to add to each vertex at full weight.
struct BlendShape {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
};

/// Flat-shaded triangles, wound so that cross(b - a, c - a) points outwards: clockwise on screen.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// So many of the first indices belong to closed shapes. The rest are lettering and decals, which have no volume.
    std::size_t solidIndexCount = 0;
    /// So many of those are covered by other shapes and not drawn; what still shows of them follows with the decals.
    std::size_t hiddenIndexCount = 0;
    /// Every mesh of a model lists the same blend shapes in the same order.
    std::vector<BlendShape> blendShapes;
    Bounds bounds;
};

}  // namespace engine
