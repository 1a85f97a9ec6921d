/*
 * Registers the component and adds the walking direction to the fields described by Item.
 */
#include "items/variants/HiddenPortalItem.h"

namespace game {

REGISTER_COMPONENT(HiddenPortalItem);

void HiddenPortalItem::Describe(Type<HiddenPortalItem>& description) {
    description.Base<Item>().Field("Direction", &HiddenPortalItem::Direction);
}

}  // namespace game
