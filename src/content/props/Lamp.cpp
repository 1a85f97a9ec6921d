/*
 * Sets a material's emission colour from a switch's position. Enabling and starting go through
 * Follow, which reads the assigned switch, while a switch's event can call Toggle directly.
 */
#include "content/props/Lamp.h"

#include "engine/render/Material.h"
#include "items/modules/ModuleToggle.h"

namespace game {

REGISTER_COMPONENT(Lamp);

void Lamp::Describe(Type<Lamp>& type) {
    type.Base<Component>()
        .Field("material", &Lamp::material, Check::Required)
        .Field("emissionColorOff", &Lamp::emissionColorOff)
        .Field("emissionColorOn", &Lamp::emissionColorOn)
        .Field("toggle", &Lamp::toggle)
        .Method("Follow", &Lamp::Follow)
        .Method("Toggle", &Lamp::Toggle);
}

void Lamp::Follow() {
    if (toggle) Toggle(toggle);
}

// Needs a switch, since it reads it unchecked; Follow makes that test first.
void Lamp::Toggle(Ref<ModuleToggle> moduleToggle) {
    material->SetColor("_EmissionColor", moduleToggle->isToggleOn ? emissionColorOn : emissionColorOff);
}

}  // namespace game
