/*
 * Writes the configured colour into the engine's current ambient light once, when the component is
 * created.
 */
#include "ui/menu/MenuLighting.h"

#include "engine/render/Ambient.h"

namespace game {

REGISTER_COMPONENT(MenuLighting);

void MenuLighting::Describe(Type<MenuLighting>& type) {
    type.Base<Component>().Field("ambient", &MenuLighting::ambient);
}

void MenuLighting::OnCreate() {
    Ambient::Current() = {.color = ambient};
}

}  // namespace game
