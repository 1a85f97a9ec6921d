#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Ref.h"
#include "engine/base/Yaml.h"

namespace engine {

class TypeInfo;
template <class T>
class Type;
template <class T>
const TypeInfo& TypeOf();
struct ValueType;

/// Where a document's references lead. The scene loader supplies one; without it a reference is an error.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    /// The object or component that `reference` names and that `wanted`, a Ref type, accepts.
    virtual Referable* Resolve(const Yaml& reference, const ValueType& wanted);
};

/// Gives a clone's counterpart of a reference, or the reference itself when it points outside the clone.
using Remapping = std::function<Handle(Handle)>;

/// What generic code knows of a field's C++ type. Supported: bool, integers, float, double, std::string, enum classes,
/// Vec2/3/4, Quat (written as Euler angles), Color, Rect, Ref<T>, std::vector, std::array, std::map by string,
/// records (classes with `Describe`), shared_ptr to a record, Yaml, and custom types.
///
/// A custom type T has `static T FromYaml(const Yaml&)`; a shared asset has `static std::shared_ptr<T>
/// FromYaml(const Yaml&)` and is held as shared_ptr<T> or shared_ptr<const T>. One that holds references takes a
/// `ReadContext&` too and has `void Remap(const Remapping&)`.
struct ValueType {
    enum class Kind {
        Bool,
        Int,
        Float,
        String,
        Enum,
        Floats,
        Rotation,
        Color,
        Reference,
        List,
        Map,
        Record,
        Shared,
        Custom
    };

    Kind kind;
    const char* signature = "";
    /// In bytes. Floats, Rotation and Color are `size / 4` floats in a row.
    size_t size = 0;
    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;
    /// Set for every kind but List, Map, Record and Shared, which CopyValue takes apart.
    void (*assign)(void* to, const void* from) = nullptr;

    /// Int and Enum.
    int64_t (*getInt)(const void*) = nullptr;
    void (*setInt)(void*, int64_t) = nullptr;
    const std::vector<Enumerator>& (*enumerators)() = nullptr;
    /// Floats: the JSON keys of the components.
    const char* components = "x y z w";
    /// Reference.
    bool (*accepts)(Referable*) = nullptr;
    /// Record.
    const TypeInfo& (*record)() = nullptr;

    /// List, Map and Shared (a list of none or one). An array ignores `resize`; a map can only be emptied by it.
    const ValueType& (*element)() = nullptr;
    size_t (*count)(const void*) = nullptr;
    void (*resize)(void*, size_t) = nullptr;
    void (*visit)(void* container, size_t index, const std::function<void(void*)>& visitor) = nullptr;
    const std::string& (*keyAt)(const void*, size_t) = nullptr;
    void* (*insert)(void*, const std::string& key) = nullptr;

    /// Custom.
    void (*read)(void*, const Yaml&, ReadContext&) = nullptr;
    void (*remap)(void*, const Remapping&) = nullptr;

    std::string Name() const { return detail::ParseTypeName(signature); }
};

template <class T>
const ValueType& ValueTypeOf();

namespace detail {

template <class T, template <class...> class Of>
inline constexpr bool kIsA = false;
template <template <class...> class Of, class... Args>
inline constexpr bool kIsA<Of<Args...>, Of> = true;
template <class T>
concept Array = requires {
    std::tuple_size<T>::value;
    typename T::value_type;
};
template <class T>
concept ReadsItself = requires(const Yaml& node) {
    T::FromYaml(node);
};
template <class T>
concept ReadsReferences = requires(const Yaml& node, ReadContext& context) {
    T::FromYaml(node, context);
};
template <class T>
concept SharedAsset = kIsA<T, std::shared_ptr> && ReadsItself<typename T::element_type>;

template <class T>
T& Cast(const void* value) {
    return *static_cast<T*>(const_cast<void*>(value));
}

template <class T>
void DescribeContainer(ValueType& type) {
    using Visitor = const std::function<void(void*)>&;
    if constexpr (kIsA<T, std::shared_ptr>) {
        using Element = typename T::element_type;
        type.kind = ValueType::Kind::Shared;
        type.element = &ValueTypeOf<Element>;
        type.count = [](const void* p) -> size_t { return Cast<T>(p) ? 1 : 0; };
        type.resize = [](void* p, size_t n) { Cast<T>(p) = n ? std::make_shared<Element>() : nullptr; };
        type.visit = [](void* p, size_t, Visitor visitor) { visitor(Cast<T>(p).get()); };
    } else if constexpr (kIsA<T, std::map>) {
        type.kind = ValueType::Kind::Map;
        type.element = &ValueTypeOf<typename T::mapped_type>;
        type.count = [](const void* p) { return Cast<T>(p).size(); };
        type.resize = [](void* p, size_t) { Cast<T>(p).clear(); };
        type.visit = [](void* p, size_t i, Visitor visitor) { visitor(&std::next(Cast<T>(p).begin(), i)->second); };
        type.keyAt = [](const void* p, size_t i) -> const std::string& {
            return std::next(Cast<T>(p).begin(), i)->first;
        };
        type.insert = [](void* p, const std::string& key) -> void* { return &Cast<T>(p)[key]; };
    } else {
        type.kind = ValueType::Kind::List;
        type.element = &ValueTypeOf<typename T::value_type>;
        type.count = [](const void* p) { return Cast<T>(p).size(); };
        type.resize = []([[maybe_unused]] void* p, [[maybe_unused]] size_t n) {
            if constexpr (!Array<T>) Cast<T>(p).resize(n);
        };
        type.visit = [](void* p, size_t i, Visitor visitor) {
            if constexpr (std::same_as<T, std::vector<bool>>) {
                bool bit = Cast<T>(p)[i];
                visitor(&bit);
                Cast<T>(p)[i] = bit;
            } else {
                visitor(&Cast<T>(p)[i]);
            }
        };
    }
}

template <class T>
void DescribeLeaf(ValueType& type) {
    using Kind = ValueType::Kind;
    type.assign = [](void* to, const void* from) { Cast<T>(to) = Cast<T>(from); };
    if constexpr (std::same_as<T, bool>) {
        type.kind = Kind::Bool;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        type.kind = std::is_enum_v<T> ? Kind::Enum : Kind::Int;
        type.getInt = [](const void* p) { return static_cast<int64_t>(Cast<T>(p)); };
        type.setInt = [](void* p, int64_t value) { Cast<T>(p) = static_cast<T>(value); };
        if constexpr (std::is_enum_v<T>) type.enumerators = &Enumerators<T>;
    } else if constexpr (std::is_floating_point_v<T>) {
        type.kind = Kind::Float;
    } else if constexpr (std::same_as<T, std::string>) {
        type.kind = Kind::String;
    } else if constexpr (std::same_as<T, Quat>) {
        type.kind = Kind::Rotation;
    } else if constexpr (std::same_as<T, Color>) {
        type.kind = Kind::Color;
        type.components = "r g b a";
    } else if constexpr (std::same_as<T, Rect>) {
        type.kind = Kind::Floats;
        type.components = "x y width height";
    } else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>) {
        type.kind = Kind::Floats;
    } else if constexpr (kIsA<T, Ref>) {
        using Target = std::remove_pointer_t<decltype(T().Get())>;
        type.kind = Kind::Reference;
        type.signature = TypeSignature<Target>();
        type.accepts = [](Referable* target) { return dynamic_cast<Target*>(target) != nullptr; };
    } else {
        type.kind = Kind::Custom;
        type.read = [](void* p, const Yaml& node, [[maybe_unused]] ReadContext& context) {
            if constexpr (std::same_as<T, Yaml>)
                Cast<T>(p) = node;
            else if constexpr (SharedAsset<T>)
                Cast<T>(p) = node.IsNull() ? nullptr : T::element_type::FromYaml(node);
            else if constexpr (ReadsReferences<T>)
                Cast<T>(p) = T::FromYaml(node, context);
            else
                Cast<T>(p) = T::FromYaml(node);
        };
        if constexpr (ReadsReferences<T>) type.remap = [](void* p, const Remapping& map) { Cast<T>(p).Remap(map); };
    }
}

template <class T>
ValueType MakeValueType() {
    ValueType type{ValueType::Kind::Record, TypeSignature<T>(), sizeof(T)};
    type.create = []() -> void* { return new T(); };
    type.destroy = [](void* p) { delete static_cast<T*>(p); };
    if constexpr (ReadsItself<T> || ReadsReferences<T> || SharedAsset<T>)
        DescribeLeaf<T>(type);
    else if constexpr (requires(Type<T> & description) { T::Describe(description); })
        type.record = &TypeOf<T>;
    else if constexpr (kIsA<T, std::vector> || kIsA<T, std::map> || kIsA<T, std::shared_ptr> || Array<T>)
        DescribeContainer<T>(type);
    else
        DescribeLeaf<T>(type);
    return type;
}

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
    static const ValueType type = detail::MakeValueType<T>();
    return type;
}

}  // namespace engine
