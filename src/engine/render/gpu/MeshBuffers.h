#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/gpu/GlObject.h"

namespace engine {
struct Mesh;
}

namespace engine::gpu {

/// A mesh in the GPU's memory, without its covered faces.
class MeshBuffers {
public:
    void Upload(const Mesh& mesh);

    using Corners = std::array<std::uint32_t, 3>;

    /// Leaves out the triangles that face away from an eye looking along `sight`, in the mesh's space; zero draws all.
    /// Without a graphics card that is much cheaper than having them transformed and then culled.
    void Draw(Vec3 sight);
    /// The triangles that `Draw` would draw, as corners in `Positions`.
    std::vector<Corners> Facing(Vec3 sight) const;
    const std::vector<Vec3>& Positions() const { return positions_; }

    std::uint64_t serial = 0;  ///< No two meshes ever share one.
    int idleFrames = 0;

private:
    struct Triangle {
        Corners corners;
        /// In 127ths.
        glm::i8vec3 normal;
    };

    std::vector<Triangle> triangles_;
    std::vector<Vec3> positions_;
    GlBuffer vertices_;
    GlBuffer indices_;
    GlVertexArray layout_;
};

}  // namespace engine::gpu
