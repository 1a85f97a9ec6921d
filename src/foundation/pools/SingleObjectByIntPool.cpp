#include "foundation/pools/SingleObjectByIntPool.h"

namespace game {

REGISTER_COMPONENT(SingleObjectByIntPool);

void SingleObjectByIntPool::Describe(Type<SingleObjectByIntPool>& type) {
    type.Base<ComponentPool>().Field("objectIds", &SingleObjectByIntPool::objectIds);
}

void SingleObjectByIntPool::OnCreate() {
    ClaimInstance();
    if (Instance()->pool.contains(poolName)) return;

    MoveOutOfSight();
    ObjectPoolCollection filled{{}, objectIds};
    for (size_t i = 0; i < objectIds.size(); ++i) {
        filled.poolObjects.push_back(MakeComponent(*templates.at(i)));
        filled.poolObjects.back()->Object().SetActive(false);
    }
    Instance()->pool.emplace(poolName, std::move(filled));
}

bool SingleObjectByIntPool::HasObjectById(const std::string& name, int id) {
    return std::ranges::count(NamedPool(pool, name).poolObjectIds, id) > 0;
}

Ref<Component> SingleObjectByIntPool::GetObjectById(const std::string& name, int id) {
    const ObjectPoolCollection& objects = NamedPool(pool, name);
    const auto found = std::ranges::find(objects.poolObjectIds, id);
    if (found != objects.poolObjectIds.end()) return objects.poolObjects[found - objects.poolObjectIds.begin()];
    Log::Error("Id ({}) not found in pool ({})", id, name);
    return nullptr;
}

}  // namespace game
