#pragma once

#include "engine/base/Reflection.h"

/// What can be done with any described value: reading it from YAML, copying it, redirecting its references.
namespace engine {

/// What the document leaves out keeps its value. A single value stands for a list of one; an enumeration takes a
/// name, a number, or a list of flags.
void ReadValue(const Yaml& node, const ValueType& type, void* value, ReadContext* context = nullptr);

enum class FieldSelection { All, WithoutReferences, WithReferences };
/// Reads fields in the order the class lists them.
void ReadFields(const Yaml& node, const TypeInfo& type, void* object, ReadContext* context = nullptr,
                FieldSelection selection = FieldSelection::All);

void CopyValue(const ValueType& type, void* to, const void* from);
void CopyFields(const TypeInfo& type, void* to, const void* from);
void RemapValue(const ValueType& type, void* value, const Remapping& remap);
void RemapFields(const TypeInfo& type, void* object, const Remapping& remap);

template <class T>
T Read(const Yaml& node) {
    T value{};
    ReadValue(node, ValueTypeOf<T>(), &value);
    return value;
}

/// The value under a key, or `fallback` when the key is absent.
template <class T>
T Read(const Yaml& map, std::string_view key, T fallback) {
    if (const Yaml* node = map.Find(key)) ReadValue(*node, ValueTypeOf<T>(), &fallback);
    return fallback;
}

/// Owns one value of a type known only at run time, such as the argument of a bound call.
class AnyValue {
public:
    AnyValue() = default;
    explicit AnyValue(const ValueType& type) : type_(&type), data_(type.create()) {}
    AnyValue(const AnyValue& other);
    AnyValue& operator=(AnyValue other);
    ~AnyValue();

    const ValueType* Type() const { return type_; }
    void* Data() const { return data_; }

private:
    const ValueType* type_ = nullptr;
    void* data_ = nullptr;
};

}  // namespace engine
