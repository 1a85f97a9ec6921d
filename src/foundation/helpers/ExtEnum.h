#pragma once

#include <type_traits>

/// Flag enumerations.
namespace game::ExtEnum {

template <class T>
concept Flags = std::is_enum_v<T> && sizeof(T) <= sizeof(int);

/// Whether every bit of `flag` is set; a flag of 0 always is.
template <Flags T>
constexpr bool Has(T value, T flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}

template <Flags T>
constexpr bool Is(T value, T flag) {
    return value == flag;
}

template <Flags T>
constexpr T Add(T value, T flag) {
    return static_cast<T>(static_cast<int>(value) | static_cast<int>(flag));
}

template <Flags T>
constexpr T Remove(T value, T flag) {
    return static_cast<T>(static_cast<int>(value) & ~static_cast<int>(flag));
}

}  // namespace game::ExtEnum
