#pragma once

#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Scene;

enum class Inactive { Skip, Include };

/// The component as a T, or null: what dynamic_cast says, without asking it twice about the same class. dynamic_cast
/// compares class names at each step of the hierarchy that it climbs, and the UI looks for several kinds of component
/// on every one of its objects in every frame. The answer is kept as the T's distance from the component within the
/// object, which holds for every object of one most derived class, since no component class inherits virtually.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        constexpr ptrdiff_t kNotOne = PTRDIFF_MIN;
        thread_local std::unordered_map<const std::type_info*, ptrdiff_t> offsets;
        const auto [known, isNew] = offsets.try_emplace(&typeid(*component), kNotOne);
        if (isNew) {
            if (T* match = dynamic_cast<T*>(component))
                known->second = reinterpret_cast<char*>(match) - reinterpret_cast<char*>(component);
        }
        return known->second == kNotOne ? nullptr
                                        : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + known->second);
    }
}

/// A named node of a scene, with a transform, children and components. Its scene owns it.
class SceneObject final : public Referable {
public:
    /// The fields that clips can key (`at`, `rotate`, `scale`, `active`) and the method `SetActive`.
    static void Describe(Type<SceneObject>& type);

    /// Active, at its parent's origin and on its parent's layer; without a parent it joins the main scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A copy of this object and everything below it, with the same local transform, under `parent` or in the main
    /// scene. Described fields are copied and references among the copies are redirected. It comes to life at once
    /// if active; `prepare` may change it before that.
    SceneObject& Clone(SceneObject* parent = nullptr, const std::function<void(SceneObject&)>& prepare = {}) const;
    /// At the end of the frame.
    void Destroy();
    /// Disables and destroys it now: references read empty from the end of the frame, but no search finds it.
    void DestroyNow();
    /// Makes it a root that survives scene changes.
    void KeepAcrossScenes();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// "Root/Child/This".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }
    SourceLocation Source() const { return source_; }
    Scene& GetScene() const { return *scene_; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool IsActiveSelf() const { return activeSelf_; }
    /// Itself and all its ancestors are switched on.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    SceneObject* Parent() const { return parent_; }
    /// Copy the list before a loop that re-parents.
    const std::vector<SceneObject*>& Children() const { return children_; }
    /// Null makes it a root of its scene.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    /// Also true for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// Clamped to the valid range.
    void SetSiblingIndex(int index);
    /// By a path of children's names, active or not; null when absent.
    SceneObject* FindChild(std::string_view path) const;
    /// The shallowest object of that name below this one, active or not.
    SceneObject* FindBelow(std::string_view name) const;
    /// This object and all below it, parents first.
    void Visit(const std::function<void(SceneObject&)>& visitor, Inactive inactive = Inactive::Include);

    const Transform& Local() const { return local_; }
    void SetLocal(const Transform& local);
    Vec3 LocalPosition() const { return local_.position; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return local_.rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return EulerAngles(local_.rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    Vec3 LocalScale() const { return local_.scale; }
    void SetLocalScale(Vec3 scale);

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 WorldEuler() const { return EulerAngles(Rotation()); }
    void SetWorldEuler(Vec3 degrees) { SetRotation(Euler(degrees)); }
    /// Exact unless a rotated child sits under an unevenly scaled parent.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 TransformPoint(Vec3 local) const { return engine::TransformPoint(LocalToWorld(), local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return engine::TransformPoint(WorldToLocal(), world); }
    /// About its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(local_.rotation * Euler(degrees)); }
    /// About a world axis through a world point.
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 target, Vec3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }

    /// On an active object the component is created inside the call.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(ComponentClass::Of<T>()));
    }
    Component& Add(const ComponentClass& description);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The first component that is a T, which may be an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* match = ComponentAs<T>(component.get())) return match;
        }
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T& Require() const {
        if (T* match = Get<T>()) return *match;
        FailMissing(TypeName<T>());
    }
    template <class T>
    T& GetOrAdd() {
        T* match = Get<T>();
        return match ? *match : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> matches;
        Collect(matches);
        return matches;
    }
    /// On this object or the nearest ancestor, active or not.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent_ ? match : parent_->GetInParents<T>();
    }
    /// On this object or below it, depth first. Skipping leaves out children that are themselves switched off.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* match = Get<T>()) return match;
        for (const SceneObject* child : children_) {
            if (!child->activeSelf_ && inactive == Inactive::Skip) continue;
            if (T* match = child->GetInChildren<T>(inactive)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> matches;
        const_cast<SceneObject*>(this)->Visit([&](SceneObject& object) { object.Collect(matches); }, inactive);
        return matches;
    }

    /// Calls a hook on every created component of this object, catching what each throws.
    void Notify(void (Component::*hook)());

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneBuilder;

    SceneObject(std::string name, Scene& scene, SceneObject* parent);
    ~SceneObject() override;

    template <class T>
    void Collect(std::vector<Ref<T>>& matches) const {
        for (const auto& component : components_) {
            if (T* match = ComponentAs<T>(component.get())) matches.push_back(match);
        }
    }
    [[noreturn]] void FailMissing(const std::string& className) const;
    SceneObject& CopyTree(Scene& scene, SceneObject* parent, std::map<uint64_t, Handle>& copies) const;
    std::vector<SceneObject*>& Siblings() const;
    void MoveTo(Scene& scene, SceneObject* parent);
    void MarkMoved();

    std::string name_;
    std::string tag_;
    SourceLocation source_;
    Scene* scene_;
    SceneObject* parent_;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform local_;
    mutable Mat4 localToWorld_{1};
    mutable bool moved_ = true;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    /// Held inactive whatever `activeSelf_` says: still being built, a prefab, or on its way out.
    bool dormant_ = false;
    bool dying_ = false;
};

}  // namespace engine
