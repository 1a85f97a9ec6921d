/*
 * Holds the material of a drawn component, shared until OwnMaterial copies it, and keeps the
 * component in the roster while it is enabled.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Roster.h"

namespace engine {

void Drawable::Describe(Type<Drawable>& type) {
    type.Base<Component>()
        .Property("material", &Drawable::GivenMaterial, &Drawable::SetSharedMaterial)
        .Field("tint", &Drawable::tint)
        .Field("opacity", &Drawable::opacity)
        .Field("sortingOrder", &Drawable::sortingOrder);
}

void Drawable::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Setting the component's own copy again keeps it owned; another material ends that. The
    // comparison must come before the move.
    ownsMaterial_ = ownsMaterial_ && material == material_;
    material_ = std::move(material);
}

std::shared_ptr<Material> Drawable::OwnMaterial() {
    if (!ownsMaterial_) material_ = SharedMaterial()->Copy();
    ownsMaterial_ = true;
    return material_;
}

void Drawable::OnEnable() {
    Roster<Drawable>::Join(this);
}

void Drawable::OnDisable() {
    Roster<Drawable>::Leave(this);
}

}  // namespace engine
