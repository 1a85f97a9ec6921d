#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Reflection.h"
#include "engine/base/Startup.h"
#include "engine/scene/Routine.h"

namespace engine {

class AssetReport;
class SceneObject;
struct ComponentClass;

/// Names a delayed call.
struct DelayId {
    uint64_t value = 0;

    bool IsPending() const;
    /// Harmless when the call has been made.
    void Cancel() const;
};

/// One behaviour of a scene object. Made by SceneObject::Add or from scene data; the constructor only sets defaults.
/// Subclasses need not call this class's hooks.
class Component : public Referable {
public:
    static void Describe(Type<Component>& type);

    SceneObject& Object() const { return *object_; }
    const TypeInfo& Info() const;
    /// The address that the fields and methods of Info() expect.
    void* Address() const { return const_cast<void*>(dynamic_cast<const void*>(this)); }
    SourceLocation Source() const { return source_; }
    std::string DebugName() const override;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running_; }
    bool IsCreated() const { return created_; }
    /// Removes this component at the end of the frame.
    void Destroy();

    /// Runs to its first wait at once. Ends when the object goes inactive; on an inactive object it is an error.
    RoutineId StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls later, on scaled time, even when the object is inactive by then, unless this component is gone.
    DelayId Delay(float seconds, Action call);
    void CancelDelays();

    /// After its document is read and linked, before any OnCreate, children before parents, active or not: the place
    /// to fill in derived data. Not run for clones, nor for components added from code. May throw AssetError.
    virtual void OnLoaded() {}
    /// For check-assets, on a loaded component that is never created: report what would only fail in play.
    virtual void Validate(AssetReport&) const {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    /// The object has a new parent.
    virtual void OnParentChanged() {}

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Mouse events of a collider on the same object. OnMouseClick is a release over the pressed collider.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseClick() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseExit() {}

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class SceneBuilder;
    friend class Scheduler;

    SceneObject* object_ = nullptr;
    const ComponentClass* class_ = nullptr;
    SourceLocation source_;
    bool hasRunRoutines_ = false;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool listed_ = false;
    bool dying_ = false;
};

/// How to make components of one class, and which frame hooks they need.
struct ComponentClass {
    const TypeInfo& (*info)();
    Component* (*create)();
    bool updates;
    bool lateUpdates;

    template <class T>
    static const ComponentClass& Of() {
        using Unchanged = void (Component::*)();
        static constexpr ComponentClass description{&TypeOf<T>, []() -> Component* { return new T(); },
                                                    !requires {requires std::same_as<decltype(&T::Update), Unchanged>;
    }
    , !requires { requires std::same_as<decltype(&T::LateUpdate), Unchanged>; }
};
return description;
}  // namespace engine

static void Register(const std::string& name, const ComponentClass& description);
/// Throws for an unknown name.
static const ComponentClass& Named(const std::string& name, SourceLocation where = {});
}
;

}  // namespace engine

/// In the component's .cpp file: lets scene data name the class.
#define REGISTER_COMPONENT(Class)                                                          \
    ON_STARTUP {                                                                           \
        static_assert(                                                                     \
            requires(::engine::Type<Class> type) { Class::Describe(type); },               \
            "needs a Describe of its own, if only to name its base");                      \
        ::engine::ComponentClass::Register(#Class, ::engine::ComponentClass::Of<Class>()); \
    }                                                                                      \
    static_assert(true)
