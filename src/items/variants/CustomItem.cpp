/*
 * Registers the component and describes it with nothing beyond Item's own fields.
 */
#include "items/variants/CustomItem.h"

namespace game {

REGISTER_COMPONENT(CustomItem);

void CustomItem::Describe(Type<CustomItem>& description) {
    description.Base<Item>();
}

}  // namespace game
