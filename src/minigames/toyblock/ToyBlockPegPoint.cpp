/*
 * Describes a board as points linked by swipe direction, which a peg asks for its next point;
 * links run one way, so going back needs an entry on the other point.
 */
#include "minigames/toyblock/ToyBlockPegPoint.h"

#include "minigames/toyblock/ToyBlockPeg.h"

namespace game {

REGISTER_COMPONENT(ToyBlockPegPoint);

void PegNeigbour::Describe(Type<PegNeigbour>& type) {
    type.Field("SwipeDirection", &PegNeigbour::SwipeDirection).Field("PegPoint", &PegNeigbour::PegPoint);
}

void ToyBlockPegPoint::Describe(Type<ToyBlockPegPoint>& type) {
    type.Base<Component>()
        .Field("Peg", &ToyBlockPegPoint::Peg, Check::Required)
        .Field("Neighbours", &ToyBlockPegPoint::Neighbours);
}

Ref<ToyBlockPegPoint> ToyBlockPegPoint::NeighbourTowards(OrientationType direction) const {
    // If two entries share a direction, the first wins.
    const auto neighbour = std::ranges::find(Neighbours, direction, &PegNeigbour::SwipeDirection);
    return neighbour == Neighbours.end() ? nullptr : neighbour->PegPoint;
}

}  // namespace game
