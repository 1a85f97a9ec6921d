#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class Referable;

/// A slot in the table of living objects and the generation it had when the handle was made.
class Handle {
public:
    Handle() = default;
    explicit Handle(const Referable* target);

    /// Null once the target is destroyed.
    Referable* Target() const { return slots_[slot_].generation == generation_ ? slots_[slot_].target : nullptr; }
    /// Throws when the handle is empty.
    Referable& RequireTarget() const;
    /// Whether it was ever pointed at something, living or not.
    bool WasSet() const { return slot_ != 0; }
    /// Unique among all objects of the run, and the same after the target is gone.
    uint64_t Id() const { return uint64_t{generation_} << 32 | slot_; }

private:
    friend class Referable;
    struct Slot {
        Referable* target;
        uint32_t generation;
        uint32_t nextFree;
    };
    static Handle Acquire(Referable* target);
    void Release() const;

    static Slot firstSlots_[];
    static Slot* slots_;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

/// Base of everything a Ref can point at and an Event can call. Main thread only. A copy is a new object.
class Referable {
public:
    Referable() : self_(Handle::Acquire(this)) {}
    Referable(const Referable&) : Referable() {}
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable() { self_.Release(); }

    /// What the log calls it.
    virtual std::string DebugName() const { return "an object"; }
    uint64_t Id() const { return self_.Id(); }

    /// Wraps a callback that captures `this`, so that it does nothing once this object is gone.
    template <class F>
    auto WhileAlive(F callback) const {
        return [self = self_, callback = std::move(callback)](auto&&... arguments) {
            if (self.Target()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    friend class Handle;
    Handle self_;
};

inline Handle::Handle(const Referable* target) {
    if (target) *this = target->self_;
}

/// A reference that reads as empty once its target is destroyed. Using an empty one throws.
/// T need only be complete where the Ref is set or followed.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Handle(target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(Ref<U> other) : Handle(other) {}

    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return &**this; }
    T& operator*() const { return static_cast<T&>(RequireTarget()); }
    explicit operator bool() const { return Target() != nullptr; }

    /// Empty unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }

    bool operator==(const Handle& other) const { return Target() == other.Target(); }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Target() == other.Target();
    }
    bool operator==(const Referable* other) const { return Target() == other; }
    bool operator==(std::nullptr_t) const { return !Target(); }
};

template <class T>
Ref(T*) -> Ref<T>;

/// A method as a callback that does nothing once its object is gone: `Bind(this, &Door::Opened)`.
template <class T, class Method>
auto Bind(T* object, Method method) {
    return object->WhileAlive(
        [object, method](auto&&... arguments) { (object->*method)(std::forward<decltype(arguments)>(arguments)...); });
}

}  // namespace engine
