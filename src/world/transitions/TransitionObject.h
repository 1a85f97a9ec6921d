#pragma once

#include "world/data/TileData.h"
#include "world/transitions/TransitionType.h"

namespace game {

/// A change of tile, as it is handed to WorldSpawner::StartTransition.
struct TransitionObject {
    TileDataPtr destination;
    TransitionType transitionType = TransitionType::DEFAULT;
    /// The grid direction of a move; for a shifted transition its sign is the sense of the turn.
    int transitionInt = 0;
    /// Of a fade's cover; the epigraph takes the inverse.
    Color transitionColor = Color::White();
    std::string epigraphID = {};
};

}  // namespace game
