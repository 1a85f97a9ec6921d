/*
 * Registers the component and exposes its click event to scene data.
 */
#include "ui/buttons/ClickButton.h"

namespace game {

REGISTER_COMPONENT(ClickButton);

void ClickButton::Describe(Type<ClickButton>& type) {
    type.Base<InputBehaviour>().Field("clickEvent", &ClickButton::clickEvent);
}

}  // namespace game
