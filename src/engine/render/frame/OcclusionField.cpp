#include "engine/render/frame/OcclusionField.h"

#include <atomic>
#include <glm/ext/matrix_transform.hpp>

#include "engine/model/Model.h"
#include "engine/model/OcclusionGrid.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> lastSerial = 0;

std::size_t RowStart(glm::ivec3 size, glm::ivec3 cell) {
    return (static_cast<std::size_t>(cell.z) * size.y + cell.y) * size.x + cell.x;
}

std::uint8_t ToByte(float density) {
    return static_cast<std::uint8_t>(Clamp01(density) * 255 + 0.5f);
}

}  // namespace

OcclusionField::OcclusionField(std::span<const Source> sources) : serial_(++lastSerial) {
    Bounds bounds;
    std::size_t sheetCount = 0;
    for (const Source& source : sources) {
        bounds.Enclose(source.model->bounds.Transformed(source.toField));
        sheetCount = std::max(sheetCount, source.sheet + 1);
    }
    for (std::size_t sheet = 0; sheet < sheetCount; ++sheet) {
        OcclusionGrid grid(bounds);
        for (const Source& source : sources) {
            if (source.sheet == sheet) grid.Add(*source.model, source.toField);
        }
        grid.Blur();
        sheets_.push_back(Crop(grid));
        origin_ = grid.Origin();
        cellSize_ = grid.CellSize();
        size_ = grid.Size();
    }
}

OcclusionField::Sheet OcclusionField::Crop(const OcclusionGrid& grid) {
    const glm::ivec3 size = grid.Size();
    const float* density = grid.Cells().data();
    glm::ivec3 first = size;
    glm::ivec3 last(-1);
    for (glm::ivec3 cell(0); cell.z < size.z; ++cell.z) {
        for (cell.y = 0; cell.y < size.y; ++cell.y) {
            for (cell.x = 0; cell.x < size.x; ++cell.x) {
                if (*density++ * 255 < 0.5f) continue;
                first = glm::min(first, cell);
                last = glm::max(last, cell);
            }
        }
    }
    Sheet sheet{first, glm::max(last - first + 1, 0), {}};
    sheet.cells.reserve(static_cast<std::size_t>(sheet.size.x) * sheet.size.y * sheet.size.z);
    for (int z = first.z; z <= last.z; ++z) {
        for (int y = first.y; y <= last.y; ++y) {
            const float* row = &grid.Cells()[RowStart(size, {first.x, y, z})];
            std::transform(row, row + sheet.size.x, std::back_inserter(sheet.cells), ToByte);
        }
    }
    return sheet;
}

std::vector<std::uint8_t> OcclusionField::Mix(std::span<const std::uint8_t> weights) const {
    std::vector<std::uint8_t> mixed(static_cast<std::size_t>(size_.x) * size_.y * size_.z);
    for (std::size_t index = 0; index < sheets_.size(); ++index) {
        const Sheet& sheet = sheets_[index];
        const int weight = weights[index] + 1;
        if (weights[index] == 0) continue;
        const std::uint8_t* from = sheet.cells.data();
        for (int z = 0; z < sheet.size.z; ++z) {
            for (int y = 0; y < sheet.size.y; ++y) {
                std::uint8_t* row = &mixed[RowStart(size_, sheet.first + glm::ivec3(0, y, z))];
                for (int x = 0; x < sheet.size.x; ++x) row[x] = std::min(255, row[x] + (*from++ * weight >> 8));
            }
        }
    }
    return mixed;
}

Mat4 OcclusionField::ToTexture() const {
    return glm::translate(glm::scale(Mat4(1), 1.0f / (Vec3(size_) * cellSize_)), -origin_);
}

}  // namespace engine
