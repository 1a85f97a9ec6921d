/*
 * Clones each template poolSize times when created and hands the clones out by pool name. The
 * finished pools go into the map of Instance(), whichever component made them, so lookups belong
 * there. The getters first find the queue of one template and then rotate it.
 */
#include "foundation/pools/GenericObjectPool.h"

#include "foundation/helpers/Lists.h"

namespace game {

REGISTER_COMPONENT(GenericObjectPool);

void GenericObjectPool::Describe(Type<GenericObjectPool>& type) {
    type.Base<ComponentPool>()
        .Field("multiple", &GenericObjectPool::multiple)
        .Field("poolSize", &GenericObjectPool::poolSize);
}

void GenericObjectPool::OnCreate() {
    // Must come first, as the next line dereferences Instance().
    ClaimInstance();
    GenericObjectPool& registry = *Instance();
    if (!multiple) poolName = templates.at(0)->Name();
    // A pool name that is already registered keeps its first instances; this component then clones
    // nothing.
    if (registry.pool.contains(poolName)) return;

    MoveOutOfSight();
    ObjectPool filled;
    for (const Ref<SceneObject>& original : templates) {
        ObjectPool::Queue queue;
        for (int i = 0; i < poolSize; ++i) queue.push_back(MakeComponent(*original));
        registry.allObjects.insert(registry.allObjects.end(), queue.begin(), queue.end());
        filled.Add(original->Name(), std::move(queue));
    }
    registry.pool.emplace(poolName, std::move(filled));
}

Ref<Component> GenericObjectPool::GetObject(const std::string& name, int index) {
    ObjectPool::Queue* queue = GetPool(name).At(index);
    return queue ? GetObject(*queue) : nullptr;
}

Ref<Component> GenericObjectPool::GetObject(const std::string& name, FetchType type) {
    ObjectPool::Queue* queue = GetPool(name).Pick(type);
    return queue ? GetObject(*queue) : nullptr;
}

Ref<Component> GenericObjectPool::GetObject(ObjectPool::Queue& queue) {
    const Ref<Component> next = ObjectPool::Rotate(queue);
    // A queue with a single object leaves that object's active state alone, so asking for it again
    // does not switch it off.
    if (queue.size() > 1) next->Object().SetActive(false);
    return next;
}

Ref<Component> GenericObjectPool::GetObjectByName(const std::string& name, const std::string& templateName) {
    const auto& names = GetPool(name).poolObjectNames;
    // The position among the names serves as the queue's index: with three templates, the last one
    // gives 2, and an unknown name gives 3.
    return GetObject(name, static_cast<int>(std::ranges::find(names, templateName) - names.begin()));
}

bool GenericObjectPool::HasObjectByName(const std::string& name, const std::string& templateName) {
    return Contains(GetPool(name).poolObjectNames, templateName);
}

}  // namespace game
