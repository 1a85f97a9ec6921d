#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class OcclusionGrid;
struct Model;

/// The occlusion of a set of models, kept in sheets that can be faded one by one: a wall that is cut away must not
/// darken the floor at its foot.
class OcclusionField {
public:
    struct Source {
        std::shared_ptr<const Model> model;
        Mat4 toField{1};
        std::size_t sheet = 0;
    };

    /// Takes tens of milliseconds; safe on any thread. `sources` must not be empty.
    explicit OcclusionField(std::span<const Source> sources);

    /// The sum of the sheets, each with its weight from 0 to 255: one byte a cell, x running fastest.
    std::vector<std::uint8_t> Mix(std::span<const std::uint8_t> weights) const;

    glm::ivec3 Size() const { return size_; }
    float CellSize() const { return cellSize_; }

    /// From the field's space to one in which the cells' centres lie on whole numbers.
    Mat4 ToCells() const;

    /// No two fields ever share one.
    std::uint64_t Serial() const { return serial_; }

private:
    /// A box of cells within the field.
    struct Sheet {
        glm::ivec3 first{0};
        glm::ivec3 size{0};
        std::vector<std::uint8_t> cells;
    };

    Sheet ToSheet(const OcclusionGrid& grid) const;

    Vec3 origin_{0};
    float cellSize_ = 0;
    glm::ivec3 size_{0};
    std::vector<Sheet> sheets_;
    std::uint64_t serial_;
};

}  // namespace engine
