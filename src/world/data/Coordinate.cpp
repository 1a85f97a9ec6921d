/*
 * Describes a coordinate's fields and takes single steps on the grid, where up raises y and right
 * raises x.
 */
#include "world/data/Coordinate.h"

namespace game {

void Coordinate::Describe(Type<Coordinate>& type) {
    type.Field("x", &Coordinate::x).Field("y", &Coordinate::y);
}

Coordinate CoordinateExtention::AddDirection(Coordinate coord, int direction) {
    // From {2, 3}, direction 2 is `Down` and gives {2, 2}.
    switch (static_cast<Direction>(direction)) {
        case Direction::Up: return {coord.x, coord.y + 1};
        case Direction::Right: return {coord.x + 1, coord.y};
        case Direction::Down: return {coord.x, coord.y - 1};
        case Direction::Left: return {coord.x - 1, coord.y};
        default: return coord;
    }
}

}  // namespace game
