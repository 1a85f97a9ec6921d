#pragma once

#include <span>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Calls the hooks of components, each in its turn, and frees what was destroyed. Inside the scene library only.
class Lifecycle {
public:
    /// Brings whole trees in line with their switches: disables what must stop, then creates and enables the rest.
    static void Refresh(std::span<SceneObject* const> roots);
    static void Refresh(SceneObject& root) { Refresh(std::array{&root}); }
    static void Refresh(Component& component);

    static void StartPending();
    static void Update();
    static void LateUpdate();

    static void DestroyLater(SceneObject& object);
    static void DestroyLater(Component& component);
    /// Runs every OnDisable and then every OnDestroy, and takes the objects out of their scenes.
    static void TearDown(const std::vector<Ref<SceneObject>>& objects);
    /// Frees everything that was destroyed.
    static void Sweep();

private:
    using Components = std::vector<Ref<Component>>;

    static void Propagate(SceneObject& object, Components& changed);
    static void Stop(Component& component);
    static void Finish(Component& component);
    static void Tick(bool ComponentClass::*wanted, void (Component::*hook)());
};

}  // namespace engine
