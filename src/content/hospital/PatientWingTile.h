#pragma once

#include "world/tiles/Tile.h"

namespace game {

/// A tile of the patient wing's hallway or of one of its rooms.
class PatientWingTile : public Tile {
public:
    static void Describe(Type<PatientWingTile>& type) { type.Base<Tile>(); }
};

}  // namespace game
