#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Enumerators from -1 up to this value are found by name. Specialise it for a larger enumeration.
template <class E>
inline constexpr int kLargestEnumerator = 40;

struct Enumerator {
    std::string name;
    int value;
};

namespace detail {
template <class T>
const char* TypeSignature() {
    return __PRETTY_FUNCTION__;
}
template <auto... Values>
const char* ValueSignature() {
    return __PRETTY_FUNCTION__;
}
std::string ParseTypeName(std::string_view signature);
std::vector<Enumerator> ParseEnumerators(std::string_view signature, int firstValue);

template <class E, int... Offsets>
const char* EnumSignature(std::integer_sequence<int, Offsets...>) {
    return ValueSignature<static_cast<E>(Offsets - 1)...>();
}
}  // namespace detail

/// The class's name without its namespaces.
template <class T>
std::string TypeName() {
    return detail::ParseTypeName(detail::TypeSignature<T>());
}

/// The named values of an `enum class`, ascending, read from the compiler's own spelling of them.
template <class E>
const std::vector<Enumerator>& Enumerators() {
    static const auto all = detail::ParseEnumerators(
        detail::EnumSignature<E>(std::make_integer_sequence<int, kLargestEnumerator<E> + 2>()), -1);
    return all;
}

template <class E>
bool IsEnumerator(E value) {
    for (const Enumerator& known : Enumerators<E>()) {
        if (known.value == static_cast<int>(value)) return true;
    }
    return false;
}

/// The value's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    for (const Enumerator& known : Enumerators<E>()) {
        if (known.value == static_cast<int>(value)) return known.name;
    }
    return std::to_string(static_cast<int>(value));
}

}  // namespace engine
