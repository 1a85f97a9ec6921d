#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

/// Seeded numbers for shapes. They are the same in every run and on every thread, and never touch the game's own.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    /// Dice for a part of this one's work; rolling either does not disturb the other.
    Dice Branch(std::uint64_t index) const { return Dice(Mix(state_ ^ Mix(index + kIncrement))); }

    /// From 0 up to but not including 1.
    float Unit() { return static_cast<float>(Mix(state_ += kIncrement) >> 40) / static_cast<float>(1 << 24); }

    /// From -1 to 1.
    float Signed() { return Unit() * 2 - 1; }

    Vec3 SignedVector() { return Vec3{Signed(), Signed(), Signed()}; }

private:
    static constexpr std::uint64_t kIncrement = 0x9e3779b97f4a7c15;

    static std::uint64_t Mix(std::uint64_t value) {
        value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
        value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
        return value ^ (value >> 31);
    }

    std::uint64_t state_;
};

}  // namespace engine
