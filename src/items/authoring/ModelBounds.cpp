/*
 * Builds the box by walking down the object tree, with the matrix to the wanted space carried
 * along.
 */
#include "items/authoring/ModelBounds.h"

#include "engine/render/MeshRenderer.h"
#include "items/InteractableItem.h"

namespace game {

Bounds ModelBounds(const SceneObject& object, const Mat4& toSpace, NestedItems nested) {
    Bounds bounds;
    if (const auto* renderer = object.Get<MeshRenderer>(); renderer && renderer->GetModel()) {
        bounds = renderer->LocalBounds().Transformed(toSpace);
    }
    for (const SceneObject* child : object.Children()) {
        // Only children are tested here, so the starting object counts even when it is switched
        // off or is an item itself.
        if (!child->IsActiveSelf() || (nested == NestedItems::Skip && child->Get<InteractableItem>())) continue;
        bounds.Enclose(ModelBounds(*child, toSpace * child->Local().Matrix(), nested));
    }
    return bounds;
}

}  // namespace game
