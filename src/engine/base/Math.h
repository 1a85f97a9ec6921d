#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

inline float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
inline float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// 1 for zero and above, otherwise -1.
inline float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}
/// Rounds half to even.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
bool Approximately(float a, float b);
/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest signed turn, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
/// Smooth noise in 0..1.
float Noise(float x, float y);

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
/// A zero quaternion is the identity.
Quat Normalized(Quat rotation);
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// Counter-clockwise is positive.
float SignedAngle(Vec2 from, Vec2 to);

/// Applies z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// Each angle in [0, 360); quarter turns read back exactly.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
/// These take the shortest arc.
Quat SlerpUnclamped(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat Lerp(Quat from, Quat to, float t);

/// An axis-aligned rectangle from its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; empty until it encloses a point.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    /// One of the eight corners.
    Vec3 Corner(int index) const;
    void Enclose(Vec3 point);
    void Enclose(const Bounds& other);
    Bounds Transformed(const Mat4& matrix) const;
};

/// A half line; the direction has unit length.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A placement relative to a parent: scaled, then rotated, then moved.
struct Transform {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Mat4 Matrix() const;
};

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

}  // namespace engine
