#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Making, finding and layering scene objects.
namespace ExtGameObject {

/// A new child of `parent` that stands at the world's origin.
SceneObject& empty(SceneObject& parent, const std::string& name);
void SetLayerRecursively(SceneObject& object, int layer);

/// The first object of that name with a T, active or not, in any open scene.
template <class T>
Ref<SceneObject> FindObjectOfTypeWithName(const std::string& name) {
    for (const Ref<T>& component : Scenes::FindComponents<T>(Inactive::Include)) {
        if (component->Object().Name() == name) return &component->Object();
    }
    return nullptr;
}

}  // namespace ExtGameObject

namespace GameObjectExtension {

/// Drops the action, with a warning, when the component is not active and enabled.
void RunNextFrame(Component& component, Action action);

}  // namespace GameObjectExtension

}  // namespace game
