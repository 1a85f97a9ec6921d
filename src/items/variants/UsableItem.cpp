/*
 * Registers the component and describes it with InteractableItem's fields alone.
 */
#include "items/variants/UsableItem.h"

namespace game {

REGISTER_COMPONENT(UsableItem);

void UsableItem::Describe(Type<UsableItem>& description) {
    description.Base<InteractableItem>();
}

}  // namespace game
