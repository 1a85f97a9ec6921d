#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

/// A seeded stream of random numbers, the same on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state_(seed) {}

    uint64_t Next();
    /// In [0, 1).
    float Value();
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// Excludes `high`; gives `low` for an empty range.
    int Range(int low, int high);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t state_;
};

/// The stream that play draws from. Seeded by the host.
namespace Random {
RandomStream& Stream();
inline void Seed(uint64_t seed) {
    Stream() = RandomStream(seed);
}
inline float Value() {
    return Stream().Value();
}
inline float Range(float low, float high) {
    return Stream().Range(low, high);
}
inline int Range(int low, int high) {
    return Stream().Range(low, high);
}
inline Vec2 InsideUnitCircle() {
    return Stream().InsideUnitCircle();
}
inline Vec3 InsideUnitSphere() {
    return Stream().InsideUnitSphere();
}
inline Vec3 OnUnitSphere() {
    return Stream().OnUnitSphere();
}
}  // namespace Random

}  // namespace engine
