#pragma once

#include <cstdint>

namespace baker {

/// Seeded random numbers that come out the same on every machine, so that a bake can be cached.
class Dice {
public:
    explicit Dice(uint64_t seed) : state_(seed) {}

    /// In [0, 1).
    float Unit() {
        uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return static_cast<float>((mixed ^ (mixed >> 31)) >> 40) / (1 << 24);
    }

    /// In [-1, 1).
    float Signed() { return 2 * Unit() - 1; }

private:
    uint64_t state_;
};

}  // namespace baker
