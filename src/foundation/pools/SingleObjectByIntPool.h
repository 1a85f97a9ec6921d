#pragma once

#include "foundation/pools/PoolBase.h"

namespace game {

/// The objects of one SingleObjectByIntPool, parallel to their ids.
struct ObjectPoolCollection {
    std::vector<Ref<Component>> poolObjects;
    std::vector<int> poolObjectIds;
};

/// Fills a named pool with one object per id. The first one of a scene keeps the pools of all: ask Instance().
class SingleObjectByIntPool : public ComponentPool, public SceneSingleton<SingleObjectByIntPool> {
public:
    static void Describe(Type<SingleObjectByIntPool>& type);
    void OnCreate() override;

    bool HasObjectById(const std::string& name, int id);
    /// Empty, with an error, for an id that the pool does not hold.
    Ref<Component> GetObjectById(const std::string& name, int id);
    template <class T>
    Ref<T> GetObjectById(const std::string& name, int id) {
        return Sibling<T>(GetObjectById(name, id));
    }

    std::map<std::string, ObjectPoolCollection> pool;
    /// Parallel to the templates.
    std::vector<int> objectIds;
};

}  // namespace game
