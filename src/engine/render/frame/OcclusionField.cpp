/*
 * Builds a blurred density grid for each sheet and adds the sheets up by weight on request. The
 * constructor first finds the bounds of all sources, which fix a common lattice, then fills, blurs
 * and packs each sheet into bytes at its offset in that lattice. `Mix` relies on those offsets to
 * add sheets cell by cell.
 */
#include "engine/render/frame/OcclusionField.h"

#include <atomic>
#include <glm/ext/matrix_transform.hpp>

#include "engine/model/Model.h"
#include "engine/model/OcclusionGrid.h"

namespace engine {
namespace {

// Atomic, as fields may be built on several threads at once.
std::atomic<std::uint64_t> lastSerial = 0;

std::size_t RowStart(glm::ivec3 size, glm::ivec3 cell) {
    return (static_cast<std::size_t>(cell.z) * size.y + cell.y) * size.x + cell.x;
}

std::uint8_t ToByte(float density) {
    return static_cast<std::uint8_t>(Clamp01(density) * 255 + 0.5f);  // NOLINT(*-roundings): never negative
}

}  // namespace

OcclusionField::OcclusionField(std::span<const Source> sources) : serial_(++lastSerial) {
    Bounds whole;
    std::vector<Bounds> sheetBounds;
    for (const Source& source : sources) {
        const Bounds bounds = source.model->bounds.Transformed(source.toField);
        sheetBounds.resize(std::max(sheetBounds.size(), source.sheet + 1));
        sheetBounds[source.sheet].Enclose(bounds);
        whole.Enclose(bounds);
    }
    const OcclusionGrid lattice(whole);
    origin_ = lattice.Origin();
    cellSize_ = lattice.CellSize();
    size_ = lattice.Size();

    for (std::size_t sheet = 0; sheet < sheetBounds.size(); ++sheet) {
        // A wall needs only a sliver of the grid, as long as its cells line up with those of the whole.
        Bounds bounds = sheetBounds[sheet];
        // Rounded down to a whole cell of the lattice: with `whole.min` at 0 and cells of 0.25,
        // 0.6 becomes 0.5.
        bounds.min = whole.min + glm::floor((bounds.min - whole.min) / cellSize_) * cellSize_;
        // With any other cell size, a smaller box might not get the same cells, so each sheet then
        // spans the whole.
        OcclusionGrid grid(cellSize_ == OcclusionGrid::kCellSize ? bounds : whole);
        for (const Source& source : sources) {
            if (source.sheet == sheet) grid.Add(*source.model, source.toField);
        }
        grid.Blur();
        sheets_.push_back(ToSheet(grid));
    }
}

OcclusionField::Sheet OcclusionField::ToSheet(const OcclusionGrid& grid) const {
    // The quotient is whole but for float error, so it is rounded rather than cut off. The size is
    // clipped so that the sheet ends where the field does.
    const glm::ivec3 first = glm::round((grid.Origin() - origin_) / cellSize_);
    Sheet sheet{first, glm::min(grid.Size(), size_ - first), {}};
    sheet.cells.reserve(grid.Cells().size());
    for (int z = 0; z < sheet.size.z; ++z) {
        for (int y = 0; y < sheet.size.y; ++y) {
            const float* row = &grid.Cells()[RowStart(grid.Size(), {0, y, z})];
            std::transform(row, row + sheet.size.x, std::back_inserter(sheet.cells), ToByte);
        }
    }
    return sheet;
}

std::vector<std::uint8_t> OcclusionField::Mix(std::span<const std::uint8_t> weights) const {
    std::vector<std::uint8_t> mixed(static_cast<std::size_t>(size_.x) * size_.y * size_.z);
    for (std::size_t index = 0; index < sheets_.size(); ++index) {
        const Sheet& sheet = sheets_[index];
        // Adding 1 makes 255 count as 256 / 256, so a full sheet keeps its exact values; 127
        // halves them, 200 giving 100.
        const int weight = weights[index] + 1;
        if (weights[index] == 0) continue;
        const int width = sheet.size.x;
        const std::uint8_t* from = sheet.cells.data();
        for (int z = 0; z < sheet.size.z; ++z) {
            for (int y = 0; y < sheet.size.y; ++y) {
                std::uint8_t* row = &mixed[RowStart(size_, sheet.first + glm::ivec3(0, y, z))];
                for (int x = 0; x < width; ++x) row[x] = std::min(255, row[x] + (from[x] * weight >> 8));
                from += width;
            }
        }
    }
    return mixed;
}

Mat4 OcclusionField::ToCells() const {
    // The shift acts first, then the scale: with the origin at 0 and cells of 0.5, the centre of
    // cell 2 goes from 1.25 to 2.
    return glm::translate(glm::scale(Mat4(1), Vec3(1 / cellSize_)), -origin_ - cellSize_ / 2);
}

}  // namespace engine
