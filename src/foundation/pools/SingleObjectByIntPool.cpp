/*
 * Builds one inactive object per id and files the set under the pool's name in the map of the
 * shared instance. The lookups read the map of the object they are called on, which is why they
 * have to go through Instance().
 */
#include "foundation/pools/SingleObjectByIntPool.h"

#include "foundation/helpers/Lists.h"

namespace game {

REGISTER_COMPONENT(SingleObjectByIntPool);

void SingleObjectByIntPool::Describe(Type<SingleObjectByIntPool>& type) {
    type.Base<ComponentPool>().Field("objectIds", &SingleObjectByIntPool::objectIds);
}

void SingleObjectByIntPool::OnCreate() {
    ClaimInstance();
    // A name that is already filled is left alone, so a second component with that name builds
    // nothing.
    if (Instance()->pool.contains(poolName)) return;

    MoveOutOfSight();
    ObjectPoolCollection filled{{}, objectIds};
    // The ids set the count: with ids {7, 9}, templates 0 and 1 are used, and an id without a
    // template makes at() throw.
    for (size_t i = 0; i < objectIds.size(); ++i) {
        filled.poolObjects.push_back(MakeComponent(*templates.at(i)));
        filled.poolObjects.back()->Object().SetActive(false);
    }
    Instance()->pool.emplace(poolName, std::move(filled));
}

bool SingleObjectByIntPool::HasObjectById(const std::string& name, int id) {
    return Contains(NamedPool(pool, name).poolObjectIds, id);
}

Ref<Component> SingleObjectByIntPool::GetObjectById(const std::string& name, int id) {
    const ObjectPoolCollection& objects = NamedPool(pool, name);
    if (const int index = IndexOf(objects.poolObjectIds, id); index >= 0) return objects.poolObjects[index];
    Log::Error("Id ({}) not found in pool ({})", id, name);
    return nullptr;
}

}  // namespace game
