/*
 * Switches a screen's object on and off around its Show and Hide hooks, at once or after a delay.
 */
#include "ui/layout/ScreenBehaviour.h"

namespace game {

REGISTER_COMPONENT(ScreenBehaviour);

// activate needs a lambda because it is overloaded and a member pointer would not carry its
// default argument.
void ScreenBehaviour::Describe(Type<ScreenBehaviour>& type) {
    type.Base<Component>()
        .Field("deactivateOnAwake", &ScreenBehaviour::deactivateOnAwake)
        .Method("activate", [](ScreenBehaviour& self) { self.activate(); })
        .Method("deactivate", &ScreenBehaviour::deactivate);
}

void ScreenBehaviour::OnCreate() {
    if (deactivateOnAwake) Object().SetActive(false);
}

void ScreenBehaviour::activate(bool active) {
    // Both hooks run while the object is switched on: Show after activation, Hide before
    // deactivation.
    if (active) {
        Object().SetActive(true);
        Show();
    } else {
        Hide();
        Object().SetActive(false);
    }
}

void ScreenBehaviour::activate(bool active, float delay) {
    Delay(delay, [this, active] { activate(active); });
}

}  // namespace game
