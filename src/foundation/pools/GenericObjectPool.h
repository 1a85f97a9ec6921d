#pragma once

#include "foundation/pools/PoolBase.h"
#include "foundation/pools/QueuePool.h"

namespace game {

using ObjectPool = QueuePool<Ref<Component>>;

/// Like GenericPool, for objects of any kind, which can also be asked for by their template's name.
class GenericObjectPool : public ComponentPool, public SceneSingleton<GenericObjectPool> {
public:
    using FetchType = PoolFetchType;

    static void Describe(Type<GenericObjectPool>& type);
    void OnCreate() override;

    /// Throws for an unknown name.
    ObjectPool& GetPool(const std::string& name) { return NamedPool(pool, name); }
    Ref<Component> GetObject(const std::string& name, int index = 0);
    Ref<Component> GetObject(const std::string& name, FetchType type);
    /// An object that takes turns with others comes switched off.
    Ref<Component> GetObject(ObjectPool::Queue& queue);
    Ref<Component> GetObjectByName(const std::string& name, const std::string& templateName);
    bool HasObjectByName(const std::string& name, const std::string& templateName);

    template <class T>
    Ref<T> GetObject(const std::string& name) {
        return Sibling<T>(GetObject(name, 0));
    }
    template <class T>
    Ref<T> GetObjectByName(const std::string& name, const std::string& templateName) {
        return Sibling<T>(GetObjectByName(name, templateName));
    }

    std::map<std::string, ObjectPool> pool;
    std::vector<Ref<Component>> allObjects;
    /// Unless set, the pool is named after its first template.
    bool multiple = false;
    /// Instances per template.
    int poolSize = 1;
};

}  // namespace game
