#pragma once

namespace game {

class Item;

/// Gives each module of the item that has no id one of the item's own hundred.
///
/// Saves hold these ids, so they depend on a module's kind and first state, not on its place in the file: the tens
/// name the kind, and each state has two of the units. Whatever does not fit, and the kinds that save nothing, take
/// 90 to 99 and then 0 to 9, which is also where ids written by hand belong.
void AssignModuleIds(Item& item);

}  // namespace game
