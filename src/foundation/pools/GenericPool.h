#pragma once

#include "foundation/pools/PoolBase.h"
#include "foundation/pools/PoolObjectScript.h"
#include "foundation/pools/QueuePool.h"

namespace engine {
class Image;
class MeshRenderer;
}  // namespace engine

namespace game {

/// One instance made by a GenericPool.
struct PoolObjectModel {
    PoolObjectModel(std::string name, Ref<SceneObject> poolObject, Ref<PoolObjectScript> poolObjectScript);

    std::string name;
    Ref<SceneObject> poolObject;
    Ref<PoolObjectScript> poolObjectScript;
    Ref<MeshRenderer> spriteRenderer;
    Ref<RectTransform> rectTransf;
    Ref<Image> image;
};

using Pool = QueuePool<std::shared_ptr<PoolObjectModel>>;

/// Fills a named pool of pooled objects. The first one of a scene keeps the pools of all: ask Instance().
class GenericPool : public PoolBase, public SceneSingleton<GenericPool> {
public:
    using FetchType = PoolFetchType;

    static void Describe(Type<GenericPool>& type);
    void OnCreate() override;

    /// Throws for an unknown name.
    Pool& GetPool(const std::string& name);
    std::shared_ptr<PoolObjectModel> GetObject(const std::string& name, int index = 0);
    std::shared_ptr<PoolObjectModel> GetObject(const std::string& name, FetchType type);
    std::shared_ptr<PoolObjectModel> GetObject(Pool::Queue& queue) { return Pool::Rotate(queue); }

    /// Empty when the pool holds something else.
    template <class T>
    Ref<T> GetObject(const std::string& name = TypeName<T>()) {
        const auto model = GetObject(name, 0);
        return model ? model->poolObjectScript.template As<T>() : nullptr;
    }

    /// Returns every instance to its pool.
    void reset();

    std::map<std::string, Pool> pool;
    std::vector<std::shared_ptr<PoolObjectModel>> allObjects;
    /// Unless set, the pool is named after its first template.
    bool multiple = false;
    /// Instances per template.
    int poolSize = 1;
};

}  // namespace game
