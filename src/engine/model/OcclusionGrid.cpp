/*
 * Turns closed meshes into a blurred grid of how full space is and reads shading from it. Add
 * sends upward probes through the triangles and writes just the changes in fullness; Blur sums
 * these up each column, limits them to 0 to 1 and smooths the result. So all calls of Add come
 * first, then Blur once, and only after that do Density and Sample give meaningful values.
 */
#include "engine/model/OcclusionGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/model/Model.h"

namespace engine {
namespace {

// Blurring carries density kBlurPasses * kBlurRadius = 6 cells outwards, so a narrower margin
// would let it run over the grid's edge.
constexpr int kMarginCells = 6;
constexpr float kMostCellsPerSide = 112;
constexpr int kBlurPasses = 3;
constexpr int kBlurRadius = 2;
/// Vertical probes along each side of a cell.
constexpr int kProbes = 2;
/// Keeps the probes off the round coordinates where hand-written shapes have their edges.
constexpr double kProbeOffsetX = 0.5137, kProbeOffsetZ = 0.4781;

constexpr float kSampleDistance = 0.3f;
constexpr float kOpenLight = 1.12f, kStrength = 1.75f, kDarkest = 0.25f;

}  // namespace

OcclusionGrid::OcclusionGrid(const Bounds& bounds) {
    const Vec3 extent = bounds.IsEmpty() ? Vec3(0) : bounds.Size();
    // Large models get coarser cells instead of more of them: a longest side of 224 needs cells of
    // at least 2, which keeps that side near 112 cells plus the margins.
    cellSize_ = std::max(kCellSize, std::max({extent.x, extent.y, extent.z}) / kMostCellsPerSide);
    origin_ = (bounds.IsEmpty() ? Vec3(0) : bounds.min) - cellSize_ * kMarginCells;
    size_ = glm::ivec3(glm::ceil(extent / cellSize_)) + 2 * kMarginCells;
    cells_.resize(static_cast<size_t>(size_.x) * size_.y * size_.z);
}

void OcclusionGrid::Add(const Model& model, const Mat4& toGrid) {
    // A mirroring transform reverses the winding, and the sign makes up for it. Each of the 2 * 2
    // probes in a cell counts for a quarter.
    const float weight = (glm::determinant(glm::mat3(toGrid)) < 0 ? -1.f : 1.f) / (kProbes * kProbes);
    for (const auto& [material, mesh] : model.parts) {
        if (material == Model::kGlass) continue;
        const auto corner = [&](size_t index) {
            return (TransformPoint(toGrid, mesh.vertices[mesh.indices[index]].position) - origin_) / cellSize_;
        };
        // Stops at the closed shapes, hidden faces included. A probe that entered an open one
        // without leaving would fill the column up to the top.
        for (size_t i = 0; i < mesh.solidIndexCount; i += 3)
            AddTriangle(corner(i), corner(i + 1), corner(i + 2), weight);
    }
}

// Until Blur, a cell holds how much fuller it is than the one below: a probe going up enters a shape through a
// triangle that faces down and leaves it through one that faces up.
void OcclusionGrid::AddTriangle(Vec3 a, Vec3 b, Vec3 c, float weight) {
    const auto side = [](const Vec3& from, const Vec3& to, double x, double z) {
        return (from.x - x) * (to.z - z) - (from.z - z) * (to.x - x);
    };
    const double area = side(a, b, c.x, c.z);
    // Seen from above, an upright triangle is a line with no area for a probe to cross, and
    // dividing by that area below would fail.
    if (std::abs(area) < 1e-9) return;
    // With outward winding, a positive area means that the triangle faces down, where a probe
    // enters.
    if (area < 0) weight = -weight;

    const glm::ivec3 first(glm::max(glm::min(a, glm::min(b, c)) * float{kProbes}, 0.f));
    const glm::ivec3 last = glm::min(glm::ivec3(glm::max(a, glm::max(b, c)) * float{kProbes}), size_ * kProbes - 1);
    for (int row = first.z; row <= last.z; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const double x = (column + kProbeOffsetX) / kProbes, z = (row + kProbeOffsetZ) / kProbes;
            const double u = side(b, c, x, z), v = side(c, a, x, z), w = side(a, b, x, z);
            // Inside, all three have the sign of the area; a zero, on an edge, counts as inside.
            // Together they sum to the area, which makes them the weights for the height.
            if (u * area < 0 || v * area < 0 || w * area < 0) continue;
            const float y = std::max(0.f, static_cast<float>((u * a.y + v * b.y + w * c.y) / area));
            const int level = static_cast<int>(y);
            if (level >= size_.y) continue;
            const int index = Index({column / kProbes, level, row / kProbes});
            // Entering at y = 3.25 adds 0.75 to cell 3 and 0.25 to cell 4, which sums to 0.75 in
            // cell 3 and 1 from there up. Leaving at 5.5 takes 0.5 from cells 5 and 6 each, so
            // cell 5 ends half full and cell 6 empty.
            cells_[index] += weight * (level + 1 - y);
            if (level + 1 < size_.y) cells_[index + size_.x] += weight * (y - level);
        }
    }
}

void OcclusionGrid::Blur() {
    // Runs upwards from the second layer, so that the cell below already holds its finished sum.
    for (int z = 0; z < size_.z; ++z)
        for (int i = Index({0, 1, z}); i < Index({0, 0, z + 1}); ++i) cells_[i] += cells_[i - size_.x];
    // Where shapes overlap, the sum exceeds 1.
    for (float& cell : cells_) cell = std::clamp(cell, 0.f, 1.f);
    for (int pass = 0; pass < kBlurPasses; ++pass)
        for (int axis = 0; axis < 3; ++axis) BlurAlong(axis);
}

// Treats the grid as one long row. The margin is empty, so running over the end of a line into the next does no harm.
void OcclusionGrid::BlurAlong(int axis) {
    const size_t stride = axis == 0 ? 1 : axis == 1 ? size_.x : size_.x * size_.y;
    std::vector<float> blurred(cells_.size());
    // Cells too near either end of the row to have both neighbors stay at zero.
    for (size_t i = kBlurRadius * stride; i < cells_.size() - kBlurRadius * stride; ++i) {
        float sum = cells_[i];
        for (size_t step = 1; step <= kBlurRadius; ++step) sum += cells_[i - step * stride] + cells_[i + step * stride];
        blurred[i] = sum * (1.f / (2 * kBlurRadius + 1));
    }
    cells_ = std::move(blurred);
}

float OcclusionGrid::Density(Vec3 position) const {
    // Cell values stand for cell centers, hence the 0.5. The upper limit leaves room for the
    // neighbor: with 20 cells, place stops at 18.999, so cells 18 and 19 are read.
    const Vec3 place = glm::clamp((position - origin_) / cellSize_ - 0.5f, Vec3(0), Vec3(size_) - 1.001f);
    const glm::ivec3 cell(place);
    const Vec3 t = place - Vec3(cell);
    const auto row = [&](int y, int z) {
        const int index = Index(cell + glm::ivec3(0, y, z));
        return glm::mix(cells_[index], cells_[index + 1], t.x);
    };
    return glm::mix(glm::mix(row(0, 0), row(1, 0), t.y), glm::mix(row(0, 1), row(1, 1), t.y), t.z);
}

float OcclusionGrid::Sample(Vec3 position, Vec3 normal) const {
    // Looks a little way off the surface, to weigh what lies in front of it. A density up to about
    // 0.07 gives full light, 0.4 gives 0.42, and from about 0.5 it stays at 0.25.
    return std::clamp(kOpenLight - kStrength * Density(position + kSampleDistance * normal), kDarkest, 1.f);
}

}  // namespace engine
