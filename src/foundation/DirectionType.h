#pragma once

namespace game {

/// One component of a vector or a rotation.
enum class DirectionType { x, y, z, w };

}  // namespace game
