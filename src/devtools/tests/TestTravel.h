#pragma once

#include "foundation/Prelude.h"

namespace game::TestTravel {

/// Loads the tile's world when it is not loaded, changes to the tile unless it is shown already, and waits until it
/// has arrived or `patience` seconds have passed.
Routine Arrive(int tileId, float patience);
/// It is shown, the change of tile is over and no other waits.
bool HasArrived(int tileId);

}  // namespace game::TestTravel
