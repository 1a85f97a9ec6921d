#pragma once

#include "foundation/Prelude.h"
#include "items/ItemTypes.h"

namespace game {

class ToyBlockPeg;
class ToyBlockPegPoint;

/// Where a swipe in one direction takes a peg from a point.
struct PegNeigbour {
    static void Describe(Type<PegNeigbour>& type);

    OrientationType SwipeDirection = OrientationType::Up;
    Ref<ToyBlockPegPoint> PegPoint;
};

/// One point of a side's board, which the side's peg can stand on.
class ToyBlockPegPoint : public Component {
public:
    static void Describe(Type<ToyBlockPegPoint>& type);

    /// The point a swipe in that direction leads to; empty where the board ends.
    Ref<ToyBlockPegPoint> NeighbourTowards(OrientationType direction) const;

    /// The peg that moves over this point.
    Ref<ToyBlockPeg> Peg;
    std::vector<PegNeigbour> Neighbours;
};

}  // namespace game
