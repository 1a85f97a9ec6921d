#pragma once

#include <string>

namespace game {

struct WorldData;

/// Has the scenes prepared that the next move may load, so that no frame waits for them, and lets the others go.
namespace SceneForecast {

/// For a player in this world: the world and its neighbours, which are loaded with it; the neighbours' own
/// neighbours are prepared once the player is in that neighbour, and loaded when they are ready.
void Around(const std::string& worldName, const WorldData& data);
/// For a player in the main menu: the place of the last saved game, or of a new one.
void FromMenu();

}  // namespace SceneForecast

}  // namespace game
