#pragma once

#include "engine/base/Values.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A described method of one object or component, with its argument.
struct BoundCall {
    Handle target;
    const MethodInfo* method = nullptr;
    AnyValue argument;

    /// Finds "Method" or "Class.Method" on a component, or on an object and its components.
    /// `argument` is null when none is given. Throws AssetError, at `where`, when there is no such method.
    static BoundCall Find(Referable& target, const std::string& name, const Yaml* argument, SourceLocation where,
                          ReadContext* context = nullptr);
    /// Uses `offered` when the method takes its type and no argument was bound. Skips a destroyed target.
    void Invoke(const ValueType* offeredType = nullptr, const void* offered = nullptr) const;
};

/// An event that scene data binds to methods, `{call: Open, on: Menu, arg: 2}` or a list of such; `on` defaults to
/// the same object. Code can listen too.
class SceneEvent : public Event<> {
public:
    static SceneEvent FromYaml(const Yaml& node, ReadContext& context);
    void Remap(const Remapping& remap);

    SceneEvent() = default;
    /// Copies the bound calls only, as a clone should.
    SceneEvent(const SceneEvent& other) : Event(), calls_(other.calls_) {}
    SceneEvent& operator=(const SceneEvent& other);

    void Raise() const { RaiseOffering(nullptr, nullptr); }
    /// Bound methods that take a T and were given no argument receive `value`.
    template <class T>
    void Raise(const T& value) const {
        RaiseOffering(&ValueTypeOf<T>(), &value);
    }

    const std::vector<BoundCall>& Calls() const { return calls_; }

private:
    void RaiseOffering(const ValueType* type, const void* value) const;

    std::vector<BoundCall> calls_;
};

}  // namespace engine
