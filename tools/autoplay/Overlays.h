#pragma once

#include "Player.h"

namespace autoplay {

/// Where to tap for the next page of whatever text is up.
std::optional<Vec2> PointToReadOn();
/// Where to tap to close the viewer, the portrait close-up or the inventory bar.
std::optional<Vec2> PointToCloseOn();

/// No tutorial, cutscene, puzzle, viewer, portrait close-up, balloon, title card or inventory bar.
bool IsAtRest();
/// Reads and closes whatever lies over the tile, and sits out cutscenes, until nothing has shown for a moment.
void ComeToRest(Player& player);

/// Leaves for the menu and continues from the saved files, if the game is at rest in a place where that is fair.
bool ReloadIfAtRest(Player& player);

}  // namespace autoplay
