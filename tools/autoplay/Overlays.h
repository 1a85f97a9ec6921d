#pragma once

#include "Player.h"

namespace autoplay {

/// No tutorial, cutscene, puzzle, viewer, portrait close-up, balloon, title card or inventory bar.
bool IsAtRest();
/// Reads and closes whatever lies over the tile, and sits out cutscenes, until nothing has shown for a moment.
void ComeToRest(Player& player);

/// Leaves for the menu and continues from the saved files, if the game is at rest in a place where that is fair.
bool ReloadIfAtRest(Player& player);

}  // namespace autoplay
