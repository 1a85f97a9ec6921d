#pragma once

#include "world/tiles/Tile.h"

namespace game {

/// The laundry, where a washing machine runs for nobody until the player switches it off.
class ShiftedLaundryTile : public Tile {
public:
    static void Describe(Type<ShiftedLaundryTile>& type);

    void ReadyBeforeArrival() override;
    void ReadyBeforeDeparture() override;
    void TurnOffWashingSound();

    std::string WashingMachineNoise;
};

}  // namespace game
