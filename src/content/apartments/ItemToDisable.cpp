/*
 * Registers an entry's two fields by name; only the item is marked as required.
 */
#include "content/apartments/ItemToDisable.h"

#include "items/Item.h"

namespace game {

void ItemToDisable::Describe(Type<ItemToDisable>& type) {
    type.Field("Item", &ItemToDisable::Item, Check::Required).Field("DisableInPhase", &ItemToDisable::DisableInPhase);
}

}  // namespace game
