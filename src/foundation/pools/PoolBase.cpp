/*
 * Gives the pools their shared fields, cloning and placement. Instances are cloned under the
 * pool's own object, and ComponentPool takes that parent as the sign that an instance is not in
 * use.
 */
#include "foundation/pools/PoolBase.h"

namespace game {

const Vec3 kOutOfSight{100, 100, 0};
// After the managers that the instances ask for, before whoever takes one.
constexpr int kPoolPriority = 10;

void PoolBase::Describe(Type<PoolBase>& type) {
    type.Base<Component>()
        .Priority(kPoolPriority)
        .Field("poolName", &PoolBase::poolName)
        .Field("templates", &PoolBase::templates, Check::Required);
}

void PoolBase::MoveOutOfSight() {
    Object().SetPosition(kOutOfSight);
}

SceneObject& PoolBase::MakeInstance(const SceneObject& original) {
    return original.Clone(&Object(), [&](SceneObject& copy) { copy.SetName(original.Name()); });
}

void ComponentPool::Describe(Type<ComponentPool>& type) {
    type.Base<PoolBase>();
}

void ComponentPool::Activate(Ref<Component> target, Ref<SceneObject> parent, Vec2 position, bool setAsActive) {
    Activate(target, parent, Vec3(position, 0), setAsActive);
}

void ComponentPool::Activate(Ref<Component> target, Ref<SceneObject> parent, Vec3 position, bool setAsActive) {
    SceneObject& object = target->Object();
    // The parent comes first because the position is relative to it; switching on comes last, when
    // the object is in place.
    object.SetParent(parent.Get());
    object.SetLocalPosition(position);
    object.SetActive(setAsActive);
}

bool ComponentPool::IsObjectActive(Ref<Component> target) const {
    // The active flag plays no part: an object placed with setAsActive false still counts as
    // active. Ask the pool that made the target, as only its own object is compared.
    return target->Object().Parent() != &Object();
}

void ComponentPool::Reset(Ref<Component> target) {
    target->Object().SetParent(&Object());
    target->Object().SetActive(false);
}

Ref<Component> ComponentPool::MakeComponent(const SceneObject& original) {
    return &MakeInstance(original).Require<Component>();
}

}  // namespace game
