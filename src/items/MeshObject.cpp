/*
 * Describes the three references to scene files and, on loading, looks up those still null, so one
 * set in the scene is kept.
 */
#include "items/MeshObject.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "items/InteractableItem.h"

namespace game {

REGISTER_COMPONENT(MeshObject);

void MeshObject::Describe(Type<MeshObject>& type) {
    type.Base<Component>()
        .Field("parent", &MeshObject::parent)
        .Field("mesh", &MeshObject::mesh)
        .Field("coll", &MeshObject::coll);
}

void MeshObject::OnLoaded() {
    if (!parent) parent = Object().GetInParents<InteractableItem>();
    if (!mesh) mesh = Object().Get<MeshRenderer>();
    // May stay null, which Item::IsInReach allows for.
    if (!coll) coll = Object().Get<Collider>();
}

}  // namespace game
