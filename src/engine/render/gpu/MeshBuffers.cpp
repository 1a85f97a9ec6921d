/*
 * Keeps a mesh on the GPU and chooses on the processor which triangles to draw. Upload drops the
 * hidden faces and the vertices that only they use, and keeps positions and rounded normals in
 * memory. Each Draw has Facing pick triangles from these and sends just their indices, while the
 * vertices stay as uploaded.
 */
#include "engine/render/gpu/MeshBuffers.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/model/Mesh.h"

namespace engine::gpu {
namespace {

constexpr float kNormalSteps = 127;
/// The most that rounding a normal can change its dot product with a unit vector.
constexpr float kNormalError = 1;

void SetPackedAttribute(GLuint location, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, type, /*normalized=*/GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

void MeshBuffers::Upload(const Mesh& mesh) {
    constexpr std::uint32_t kUnused = ~0u;
    std::vector<std::uint32_t> places(mesh.vertices.size(), kUnused);
    std::vector<Vertex> used;
    used.reserve(mesh.vertices.size());
    // Numbers vertices in the order they are first met: indices 7, 3, 7 become 0, 1, 0.
    const auto place = [&](std::uint32_t index) {
        if (places[index] == kUnused) {
            places[index] = static_cast<std::uint32_t>(used.size());
            used.push_back(mesh.vertices[index]);
        }
        return places[index];
    };

    triangles_.clear();
    triangles_.reserve((mesh.indices.size() - mesh.hiddenIndexCount) / 3);
    for (std::size_t i = mesh.hiddenIndexCount; i + 2 < mesh.indices.size(); i += 3) {
        const Corners corners{place(mesh.indices[i]), place(mesh.indices[i + 1]), place(mesh.indices[i + 2])};
        const Vec3 first = used[corners[0]].position;
        const Vec3 normal = glm::cross(used[corners[1]].position - first, used[corners[2]].position - first);
        const float length = glm::length(normal);
        // A triangle without area has no direction to divide out and would cover no pixels.
        if (length > 0) triangles_.push_back({corners, glm::round(normal / length * kNormalSteps)});
    }

    positions_.resize(used.size());
    std::ranges::transform(used, positions_.begin(), &Vertex::position);

    glBindVertexArray(layout_.Id());
    FillBuffer(GL_ARRAY_BUFFER, vertices_, std::as_bytes(std::span(used)), GL_STATIC_DRAW);
    SetAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    SetPackedAttribute(1, GL_INT_2_10_10_10_REV, offsetof(Vertex, packedNormal));
    SetPackedAttribute(2, GL_UNSIGNED_BYTE, offsetof(Vertex, packedColor));
}

void MeshBuffers::Draw(Vec3 sight, const Crop* crop) {
    const std::vector<Corners> facing = Facing(sight, crop);
    glBindVertexArray(layout_.Id());
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_, std::as_bytes(std::span(facing)), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(3 * facing.size()), GL_UNSIGNED_INT, nullptr);
}

std::vector<MeshBuffers::Corners> MeshBuffers::Facing(Vec3 sight, const Crop* crop) const {
    // Kept from one drawing to the next, which are many in a frame.
    thread_local std::vector<Vec2> seen;
    if (crop) {
        seen.resize(positions_.size());
        std::ranges::transform(positions_, seen.begin(),
                               [&](const Vec3& position) { return Vec2(crop->toView * Vec4(position, 1)); });
    }
    std::vector<Corners> facing(triangles_.size());
    std::size_t count = 0;
    for (const Triangle& triangle : triangles_) {
        // Written before it is known to be kept; a dropped triangle doesn't advance the count, so
        // the next one overwrites it.
        facing[count] = triangle.corners;
        // The product is in 127ths and negative for a triangle that faces the eye. Rounding moves
        // each part of the normal by at most 0.5, hence the product by at most 0.87 for a unit
        // `sight`, so the limit of 1 loses no facing triangle. A zero `sight` gives 0, which
        // passes.
        bool kept = glm::dot(Vec3(triangle.normal), sight) < kNormalError;
        if (kept && crop) {
            const auto& [a, b, c] = triangle.corners;
            const Vec2 low = glm::min(glm::min(seen[a], seen[b]), seen[c]);
            const Vec2 high = glm::max(glm::max(seen[a], seen[b]), seen[c]);
            // Compares bounding boxes, so a triangle that merely passes near a corner of the crop
            // may stay. With a crop from 0 to 0.5, one spanning 0.6 to 0.9 goes.
            kept = glm::all(glm::lessThanEqual(low, crop->high)) && glm::all(glm::greaterThanEqual(high, crop->low));
        }
        count += kept;
    }
    facing.resize(count);
    return facing;
}

}  // namespace engine::gpu
