#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Collider;
class Drawable;
}  // namespace engine

namespace game {

class InteractableItem;

/// Sits beside a collider and leads from a hit on it back to the thing that was tapped.
class MeshObject : public Component {
public:
    static void Describe(Type<MeshObject>& type);

    /// Fills in what the scene leaves out from its own object, and `parent` from the nearest ancestor.
    void OnLoaded() override;

    Ref<InteractableItem> parent;
    Ref<Drawable> mesh;
    Ref<Collider> coll;
};

}  // namespace game
