/*
 * Clones templates that carry a PoolObjectScript and wraps each clone in a shared model with its
 * components already looked up. As each component is created, it adds its pool to the map of
 * Instance(), from which objects are then fetched by name. The scripts do the activating and
 * returning.
 */
#include "foundation/pools/GenericPool.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

REGISTER_COMPONENT(GenericPool);

PoolObjectModel::PoolObjectModel(std::string name, Ref<SceneObject> poolObject, Ref<PoolObjectScript> poolObjectScript)
    : name(std::move(name)), poolObject(poolObject), poolObjectScript(poolObjectScript) {
    // The type decides which references are filled; for a regular object all three stay empty.
    if (poolObjectScript->type() == PoolObjectType::UI) {
        rectTransf = poolObject->Get<RectTransform>();
        image = poolObject->Get<Image>();
    } else if (poolObjectScript->type() == PoolObjectType::SPRITE) {
        spriteRenderer = poolObject->Get<MeshRenderer>();
    }
}

void GenericPool::Describe(Type<GenericPool>& type) {
    type.Base<PoolBase>()
        .Field("multiple", &GenericPool::multiple)
        .Field("poolSize", &GenericPool::poolSize)
        .Method("reset", &GenericPool::reset);
}

void GenericPool::OnCreate() {
    ClaimInstance();
    GenericPool& registry = *Instance();
    // Throws when there are no templates, unless the pool brings its own name.
    if (!multiple) poolName = templates.at(0)->Name();
    if (registry.pool.contains(poolName)) return;

    MoveOutOfSight();
    Pool filled;
    for (const Ref<SceneObject>& original : templates) {
        Pool::Queue queue;
        for (int i = 0; i < poolSize; ++i) {
            SceneObject& copy = MakeInstance(*original);
            auto& script = copy.Require<PoolObjectScript>();
            // Clones return to the component that made them, which need not be the one that keeps
            // the map.
            script.pool = &Object();
            // The model bears the pool's name, not its template's: in a pool "A" with templates A
            // and B, every model is called "A".
            queue.push_back(std::make_shared<PoolObjectModel>(poolName, &copy, &script));
            registry.allObjects.push_back(queue.back());
        }
        filled.Add(original->Name(), std::move(queue));
    }
    registry.pool.emplace(poolName, std::move(filled));
}

Pool& GenericPool::GetPool(const std::string& name) {
    return NamedPool(pool, name);
}

std::shared_ptr<PoolObjectModel> GenericPool::GetObject(const std::string& name, int index) {
    Pool::Queue* queue = GetPool(name).At(index);
    return queue ? GetObject(*queue) : nullptr;
}

std::shared_ptr<PoolObjectModel> GenericPool::GetObject(const std::string& name, FetchType type) {
    Pool::Queue* queue = GetPool(name).Pick(type);
    return queue ? GetObject(*queue) : nullptr;
}

void GenericPool::reset() {
    // The list is filled on Instance() only, so a reset there reaches the clones of every
    // registered pool.
    for (const auto& model : allObjects) model->poolObjectScript->reset();
}

}  // namespace game
