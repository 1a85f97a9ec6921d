#pragma once

#include <string>

namespace game {

struct WorldData;

/// Has the scenes prepared that the next few minutes of play may load, so that no frame waits for them.
namespace SceneForecast {

/// For a player in this world: what is loaded with it, and with each of its neighbours.
void Around(const std::string& worldName, const WorldData& data);
/// For a player in the main menu: the place of the last saved game, or of a new one.
void FromMenu();

}  // namespace SceneForecast

}  // namespace game
