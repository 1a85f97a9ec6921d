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

    /// A box of a view, from -1 to 1 across it, and the way there from the mesh's space along parallel lines.
    struct Crop {
        Mat4 toView{1};
        Vec2 low{-1};
        Vec2 high{1};
    };

    /// Leaves out the triangles that face away from an eye looking along `sight`, in the mesh's space; zero draws all.
    /// With a crop, it also leaves out those that lie wholly outside it, as when a small part of a picture is drawn
    /// again. Without a graphics card that is much cheaper than having them transformed and then culled.
    void Draw(Vec3 sight, const Crop* crop = nullptr);
    /// The triangles that `Draw` would draw, as corners in `Positions`.
    std::vector<Corners> Facing(Vec3 sight, const Crop* crop = nullptr) const;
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
