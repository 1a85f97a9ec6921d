#pragma once

#include "engine/base/AssetChecks.h"
#include "world/data/WorldData.h"

namespace game {

/// Compares the world data with the world scenes that are open, alive or dormant. It reports ids that repeat or
/// do not match their tile, portals that lead astray, and places that the player cannot reach from the start.
void CheckWorlds(const std::shared_ptr<WorldData>& data, AssetReport& report);

}  // namespace game
