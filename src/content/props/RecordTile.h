#pragma once

#include "world/tiles/Tile.h"

namespace game {

/// Loops the record's music while the player is on this tile and the record player is out of DEFAULT.
class RecordTile : public Tile {
public:
    static void Describe(Type<RecordTile>& type);

    void ReadyBeforeArrival() override;
    /// Also stops a record that was put on during the visit.
    void ReadyBeforeDeparture() override;

    std::string LPAudioPath;
    Ref<Item> LPPlayer;
};

}  // namespace game
