#pragma once

namespace game {

/// The moments of a change of tile that items can react to.
enum class TilePhase { None, BeforeDeparture, AfterDeparture, BeforeArrival, AfterArrival };

}  // namespace game
