#pragma once

#include <initializer_list>

#include "foundation/Prelude.h"

namespace game {

/// What puzzles hand out when they are solved.
namespace Rewards {

/// Hides the prize inside the puzzle, puts its item first in the inventory and shows it in the viewer, with a text if
/// there is a key. The bar peeks once the viewer has closed. Closing the puzzle is left to the caller.
void GiveItem(SceneObject& prize, int itemId, const std::string& textKey = {});

/// Sets an item of the world to SUCCESS, if its world is loaded.
void MarkSolved(int itemId);

/// At the moment of solving: a player who has not found the clues earns an achievement for it.
void CheckClues(bool hasFoundAll);
/// The same for clues that are carried.
void CheckCluesHeld(std::initializer_list<int> itemIds);

}  // namespace Rewards

}  // namespace game
