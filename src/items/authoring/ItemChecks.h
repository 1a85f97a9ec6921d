#pragma once

#include "foundation/Prelude.h"
#include "items/ItemTypes.h"

namespace game {

class Item;

/// What check-assets asks of items: the mistakes that would otherwise show only in play.
namespace ItemChecks {

/// What can be told from the item alone.
void Validate(const Item& item, AssetReport& report);
/// For a module at `where` that puts the item into that state.
void RequireState(const Item& item, Condition state, SourceLocation where, AssetReport& report);
/// What involves the game scene and other tiles; they must all be loaded.
void ValidateGame(AssetReport& report);

}  // namespace ItemChecks

}  // namespace game
