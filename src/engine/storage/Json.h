#pragma once

#include "engine/base/Reflection.h"
#include "engine/storage/Files.h"

/// Described records as JSON objects: keys in field order, enumerations as integers, vectors as {"x", "y", "z"}.
/// Nothing is written as null: an empty shared_ptr is written as a record of zero values.
namespace engine::Json {

std::string Write(const ValueType& type, const void* value);
Outcome Read(std::string_view text, const ValueType& type, void* value);

template <class T>
std::string Write(const T& record) {
    return Write(ValueTypeOf<T>(), &record);
}

/// Unknown keys are ignored; a missing or null one gives the zero value of its type, not the field's default.
/// Malformed, wrongly typed or too deeply nested text is an error, after which the record may be partly read.
template <class T>
Outcome Read(std::string_view text, T& record) {
    return Read(text, ValueTypeOf<T>(), &record);
}

}  // namespace engine::Json
