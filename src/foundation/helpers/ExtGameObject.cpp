/*
 * Creates child objects, sets layers through a whole hierarchy and puts off actions by one frame.
 */
#include "foundation/helpers/ExtGameObject.h"

namespace game {
namespace {

// The action is taken by value so that the coroutine keeps its own copy after the caller has
// returned.
Routine AfterOneFrame(Action action) {
    co_await NextFrame();
    action();
}

}  // namespace

SceneObject& ExtGameObject::empty(SceneObject& parent, const std::string& name) {
    SceneObject& object = SceneObject::Create(name);
    object.SetParent(&parent);
    return object;
}

void ExtGameObject::SetLayerRecursively(SceneObject& object, int layer) {
    object.Visit([layer](SceneObject& each) { each.SetLayer(layer); });
}

void GameObjectExtension::RunNextFrame(Component& component, Action action) {
    // On a disabled component or inactive object the action is dropped with a warning, not kept
    // for later.
    if (!component.IsEnabled() || !component.Object().IsActive()) {
        return Log::Warning("Cannot run a routine on {}, because it is inactive.", component.DebugName());
    }
    component.StartRoutine(AfterOneFrame(std::move(action)));
}

}  // namespace game
