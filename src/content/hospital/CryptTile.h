#pragma once

#include "world/tiles/Tile.h"

namespace game {

/// The crypt, where the projector buzzes until all four slides are in.
class CryptTile : public Tile {
public:
    static void Describe(Type<CryptTile>& type);

    void ReadyBeforeArrival() override;
    void ReadyBeforeDeparture() override;
    void StopProjectorBuzz();

    static bool IsProjectorOn();

    std::string ProjectorBuzz;
};

}  // namespace game
