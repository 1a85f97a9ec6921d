#pragma once

#include "foundation/Prelude.h"

namespace game {

/// What the scene-wide pools share: a name, templates, and a place out of sight for the instances.
class PoolBase : public Component {
public:
    static void Describe(Type<PoolBase>& type);

    std::string poolName;
    std::vector<Ref<SceneObject>> templates;

protected:
    void MoveOutOfSight();
    /// A copy of the template under this pool's object, with the template's name.
    SceneObject& MakeInstance(const SceneObject& original);

    template <class P>
    static P& NamedPool(std::map<std::string, P>& pools, const std::string& name) {
        const auto found = pools.find(name);
        if (found == pools.end()) throw std::out_of_range("There is no pool named " + name);
        return found->second;
    }
};

/// A pool that hands out plain components, and so places them itself.
class ComponentPool : public PoolBase {
public:
    static void Describe(Type<ComponentPool>& type);

    virtual void Activate(Ref<Component> target, Ref<SceneObject> parent, Vec2 position, bool setAsActive);
    virtual void Activate(Ref<Component> target, Ref<SceneObject> parent, Vec3 position, bool setAsActive);
    /// Whether it stands anywhere but under this pool.
    bool IsObjectActive(Ref<Component> target) const;
    void Reset(Ref<Component> target);

protected:
    /// The first component of a new instance.
    Ref<Component> MakeComponent(const SceneObject& original);

    template <class T>
    static Ref<T> Sibling(Ref<Component> component) {
        return component ? component->Object().Get<T>() : nullptr;
    }
};

}  // namespace game
