/*
 * Registers LayoutObjects as a component and describes its one field, container.
 */
#include "items/closeups/LayoutObjects.h"

namespace game {

REGISTER_COMPONENT(LayoutObjects);

void LayoutObjects::Describe(Type<LayoutObjects>& type) {
    type.Base<Component>().Field("container", &LayoutObjects::container);
}

}  // namespace game
