/*
 * Passes a click on to `onClick` as long as the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace engine
