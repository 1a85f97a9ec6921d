/*
 * Registers the component and exposes its hooks by name; being virtual, they reach the overrides
 * of a derived class.
 */
#include "ui/buttons/RadialSelectButton.h"

namespace game {

REGISTER_COMPONENT(RadialSelectButton);

void RadialSelectButton::Describe(Type<RadialSelectButton>& type) {
    type.Base<Component>()
        .Method("Select", &RadialSelectButton::Select)
        .Method("Deselect", &RadialSelectButton::Deselect)
        .Method("Invoke", &RadialSelectButton::Invoke);
}

}  // namespace game
