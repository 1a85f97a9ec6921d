#pragma once

#include "foundation/Prelude.h"

namespace game {

/// A step on a world's grid. Most operations take it as a plain int, since it is turned by adding an orientation.
enum class Direction { Up, Right, Down, Left, None };

inline constexpr int kDirectionCount = 4;
/// The degrees between one view orientation and the next.
inline constexpr float kQuarterTurn = 90;

/// A position on a world's grid.
struct Coordinate {
    static void Describe(Type<Coordinate>& type);

    Coordinate() = default;
    Coordinate(int newX, int newY) : x(newX), y(newY) {}
    auto operator<=>(const Coordinate&) const = default;

    int x = 0;
    int y = 0;
};

namespace CoordinateExtention {
/// One step in that direction; any number that is no direction leaves the coordinate as it is.
Coordinate AddDirection(Coordinate coord, int direction);
}  // namespace CoordinateExtention

}  // namespace game
