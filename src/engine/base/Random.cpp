/*
 * Every draw comes from Next, which steps a 64-bit state and scrambles it, so results depend on
 * the seed and on the number and order of earlier draws.
 */
#include "engine/base/Random.h"

namespace engine {

// SplitMix64: the standard library's distributions differ between versions, and saved seeds must not.
uint64_t RandomStream::Next() {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    constexpr int kMantissaBits = 24;
    // A float holds 24 bits exactly, so the largest result is just below 1 and never rounds up to
    // it.
    return static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

int RandomStream::Range(int low, int high) {
    if (high <= low) return low;
    // The 64-bit difference cannot overflow. From -2 to 3 the remainder is 0 to 4, giving -2 to 2.
    return static_cast<int>(low + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{high} - low)));
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // Area grows with the radius squared; the square root keeps points from crowding the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

RandomStream& Random::Stream() {
    static RandomStream stream;
    return stream;
}

}  // namespace engine
