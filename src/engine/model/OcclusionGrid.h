#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct Model;

/// How crowded space is around each point of a scene, from which corners and the ground under things are darkened.
/// Add every model, blur once, then sample. It touches nothing shared, so it may be built on any thread.
class OcclusionGrid {
public:
    static constexpr float kCellSize = 0.125f;

    /// Covers the bounds and a margin. Bounds too large for cells of `kCellSize` get coarser ones.
    explicit OcclusionGrid(const Bounds& bounds);

    /// Fills in the volume of the model's closed shapes, glass aside.
    void Add(const Model& model, const Mat4& toGrid);
    void Blur();

    /// The share of ambient light, from 0.25 to 1, that reaches a surface.
    float Sample(Vec3 position, Vec3 normal) const;

    /// The low corner of the first cell.
    Vec3 Origin() const { return origin_; }
    float CellSize() const { return cellSize_; }
    glm::ivec3 Size() const { return size_; }
    /// Densities from 0 to 1, x running fastest and z slowest. Valid after Blur.
    const std::vector<float>& Cells() const { return cells_; }

private:
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, float weight);
    void BlurAlong(int axis);
    float Density(Vec3 position) const;
    int Index(glm::ivec3 cell) const { return (cell.z * size_.y + cell.y) * size_.x + cell.x; }

    Vec3 origin_;
    float cellSize_;
    glm::ivec3 size_;
    std::vector<float> cells_;
};

}  // namespace engine
