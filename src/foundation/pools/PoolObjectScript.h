#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

enum class PoolObjectType { REGULAR, UI, SPRITE };

/// Base of objects that are made once and then moved in and out of use. They start switched off.
/// A subclass that overrides one Activate keeps the others with `using PoolObjectScript::Activate`.
class PoolObjectScript : public Component {
public:
    static void Describe(Type<PoolObjectScript>& description);
    void OnCreate() override;

    virtual PoolObjectType type() const { return PoolObjectType::REGULAR; }

    virtual void Activate(Ref<SceneObject> parent, Vec2 position) { Activate(parent, position, true); }
    virtual void Deactivate(Ref<SceneObject> parent, Vec2 position) { Activate(parent, position, false); }
    virtual void Activate(Ref<SceneObject> parent, Vec2 position, bool setAsActive) {
        Activate(parent, Vec3(position, 0), setAsActive);
    }
    virtual void Activate(Ref<SceneObject> parent, Vec3 position) { Activate(parent, position, true); }
    virtual void Deactivate(Ref<SceneObject> parent, Vec3 position) { Activate(parent, position, false); }
    /// Puts the object at a local position under `parent`, at its first scale. All the others end up here.
    virtual void Activate(Ref<SceneObject> parent, Vec3 position, bool setAsActive);
    virtual void Activated() {}
    /// Switches the object off and returns it to its pool.
    virtual void reset();

    Ref<SceneObject> pool;
    Ref<SceneObject> transf;
    Vec3 scale{1};

private:
    /// False when it had been done before.
    bool RememberTransform();
};

/// A pooled part of the interface.
class PoolObjectUIScript : public PoolObjectScript {
public:
    static void Describe(Type<PoolObjectUIScript>& description);
    void OnCreate() override;
    PoolObjectType type() const override { return PoolObjectType::UI; }

    /// Makes the object fill the space between its anchors.
    void SetRectModeToStretch();

    Ref<RectTransform> rectTransform;
};

/// A pooled flat picture in the world.
class PoolObjectSpriteScript : public PoolObjectScript {
public:
    static void Describe(Type<PoolObjectSpriteScript>& description);
    PoolObjectType type() const override { return PoolObjectType::SPRITE; }
};

}  // namespace game
