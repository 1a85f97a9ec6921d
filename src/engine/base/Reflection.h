#pragma once

#include <bit>
#include <typeinfo>

#include "engine/base/ValueType.h"

namespace engine {

/// What check-assets demands of a field, or of each element of a list. Empty texts pass unless required.
enum class Check : unsigned { None = 0, Required = 1, AudioEvent = 2, TextKey = 4 };
constexpr Check operator|(Check a, Check b) {
    return Check(unsigned(a) | unsigned(b));
}
constexpr bool Includes(Check checks, Check one) {
    return (unsigned(checks) & unsigned(one)) != 0;
}

/// One named value of a class: a data member, or a property with a getter and a setter.
/// `object` is always the address of the class whose TypeInfo lists the field.
struct FieldInfo {
    std::string name;
    const ValueType* type;
    Check checks = Check::None;
    /// Of the member, or for a property of the base class that declared it.
    ptrdiff_t offset = 0;
    std::function<void(const void* object, void* value)> getter;
    std::function<void(void* object, const void* value)> setter;

    /// Copies out of and into the field; `value` points at one of the field's type. Neither allocates for numbers.
    void Get(const void* object, void* value) const;
    void Set(void* object, const void* value) const;
    void Inspect(const void* object, const std::function<void(const void* value)>& inspect) const;
    void Edit(void* object, const std::function<void(void* value)>& edit) const;
};

/// A method that scene data and animation clips can call by name.
struct MethodInfo {
    std::string name;
    /// Null when it takes none.
    const ValueType* argument;
    ptrdiff_t offset = 0;
    std::function<void(void* object, const void* argument)> invoke;

    void Call(void* object, const void* value = nullptr) const { invoke(static_cast<char*>(object) + offset, value); }
};

/// A class's one list of fields and methods, its bases' first.
class TypeInfo {
public:
    std::string name;
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::string shorthand;
    int priority = 0;

    const FieldInfo* FindField(std::string_view fieldName) const;
    /// Among methods of one name, prefers the latest that takes an argument exactly when one is given.
    const MethodInfo* FindMethod(std::string_view methodName, bool withArgument = false) const;
    bool IsA(std::string_view className) const;

    void Inherit(const TypeInfo& parent, ptrdiff_t offset);
    void AddField(const char* fieldName, const ValueType& type, ptrdiff_t offset, Check checks);
};

namespace detail {
template <class F>
struct Parameter : Parameter<decltype(&F::operator())> {};
template <class R, class C, class A>
struct Parameter<R (C::*)(A)> {
    using Plain = std::remove_cvref_t<A>;
};
template <class R, class C, class Self, class A>
struct Parameter<R (C::*)(Self, A) const> {
    using Plain = std::remove_cvref_t<A>;
};
}  // namespace detail

/// What a class's `static void Describe(Type<T>& type)` fills in.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info_(info) {}

    /// Comes first. Takes over the base's fields, methods and priority.
    template <class B>
    Type& Base() {
        alignas(T) static char storage[sizeof(T)];
        B* part = reinterpret_cast<T*>(storage);
        info_.Inherit(TypeOf<B>(), reinterpret_cast<char*>(part) - storage);
        return *this;
    }

    template <class V, class C>
    Type& Field(const char* name, V C::*member, Check checks = Check::None) {
        info_.AddField(name, ValueTypeOf<V>(), std::bit_cast<ptrdiff_t>(static_cast<V T::*>(member)), checks);
        return *this;
    }

    /// `get` and `set` are methods, or lambdas that take the object first.
    template <class Getter, class Setter>
    Type& Property(const char* name, Getter get, Setter set, Check checks = Check::None) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        using detail::Cast;
        info_.AddField(name, ValueTypeOf<V>(), 0, checks);
        info_.fields.back().getter = [get](const void* o, void* v) { Cast<V>(v) = std::invoke(get, Cast<T>(o)); };
        info_.fields.back().setter = [set](void* o, const void* v) { std::invoke(set, Cast<T>(o), Cast<V>(v)); };
        return *this;
    }

    /// A method with one parameter or none; for an overloaded one, a lambda that takes `T&` first.
    template <class F>
    Type& Method(const char* name, F method) {
        using detail::Cast;
        if constexpr (std::is_invocable_v<F, T&>) {
            info_.methods.push_back(
                {name, nullptr, 0, [method](void* o, const void*) { std::invoke(method, Cast<T>(o)); }});
        } else {
            using A = typename detail::Parameter<F>::Plain;
            info_.methods.push_back({name, &ValueTypeOf<A>(), 0, [method](void* o, const void* a) {
                                         std::invoke(method, Cast<T>(o), Cast<A>(a));
                                     }});
        }
        return *this;
    }

    /// The field that takes the value when a document gives anything but a map: `Text: Hello`.
    Type& Shorthand(const char* field) {
        info_.shorthand = field;
        return *this;
    }

    /// Components of a higher priority are created, started and updated first. The default is 0.
    Type& Priority(int priority) {
        info_.priority = priority;
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo described;
        described.name = TypeName<T>();
        Type<T> type(described);
        if constexpr (requires { T::Describe(type); }) T::Describe(type);
        return described;
    }();
    return info;
}

}  // namespace engine
