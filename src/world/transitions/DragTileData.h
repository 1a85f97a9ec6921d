#pragma once

#include <fmt/core.h>

#include <memory>
#include <string>

namespace game {

/// How a drag to a neighbouring tile is going. The drag writes it and the transition follows it.
struct DragTileData {
    std::string ToString() const {
        return fmt::format("TILEDRAGDATA(t={}, cancelled={}, succeeded={})", t, canceled, succeeded);
    }

    /// From 0, not moved, to 1, at the neighbour.
    float t = 0;
    bool canceled = false;
    bool succeeded = false;
};

using DragTileDataPtr = std::shared_ptr<DragTileData>;

}  // namespace game
