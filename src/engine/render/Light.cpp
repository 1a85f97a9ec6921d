/*
 * Describes a light's settings by name and keeps it in the shared roster from OnEnable to
 * OnDisable, so that the roster holds the enabled lights in place of a search through the scene.
 */
#include "engine/render/Light.h"

#include "engine/render/Roster.h"

namespace engine {

REGISTER_COMPONENT(Light);

void Light::Describe(Type<Light>& type) {
    type.Base<Component>()
        .Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("shadows", &Light::shadows)
        .Field("cullingMask", &Light::cullingMask)
        .Shorthand("kind");
}

void Light::OnEnable() {
    Roster<Light>::Join(this);
}

void Light::OnDisable() {
    Roster<Light>::Leave(this);
}

}  // namespace engine
