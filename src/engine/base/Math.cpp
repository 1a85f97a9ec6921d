/*
 * Scalar, angle, rotation and bounding box helpers on top of glm. Public angles are in degrees.
 * The rotation functions normalise their inputs through Normalized, which gives a zero vector or
 * the identity for input too short to have a direction, and several of them rely on that instead
 * of dividing by zero.
 */
#include "engine/base/Math.h"

#include <glm/gtc/noise.hpp>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

/// Wraps into [0, 360) and removes the rounding error around quarter turns.
float TidyAngle(double radians) {
    // For example, 89.9996 becomes 90, and -0.0004 becomes 0 instead of nearly 360.
    constexpr double kSnap = 1e-3;
    double degrees = glm::degrees(radians);
    const double quarter = std::round(degrees / 90) * 90;
    if (std::abs(degrees - quarter) < kSnap) degrees = quarter;
    return Repeat(static_cast<float>(degrees), 360);
}

// Expects a unit vector. A direction close to the x axis is crossed with kUp instead, since a
// cross product of parallel vectors has no length to normalise.
Vec3 AnyPerpendicular(Vec3 direction) {
    return glm::normalize(glm::cross(direction, std::abs(direction.x) < 0.9f ? kRight : kUp));
}

}  // namespace

// The range may run downwards: from 10 to 0, the value 2.5 gives 0.75.
float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return glm::distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

bool Approximately(float a, float b) {
    // The tolerance is absolute for values up to 1 and grows with larger ones: about 0.001 at
    // 1000.
    return std::abs(a - b) <= kTiny * std::max({std::abs(a), std::abs(b), 1.0f});
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, which must wrap to 0. The test also
    // turns the NaN of a zero length into 0.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

// With length 3, the value 4 gives 3 - |4 - 3| = 2, already on the way back.
float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

// The shorter way round, above -180 and up to 180: from 350 to 10 is Repeat(-340, 360) = 20.
float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

// The result is not wrapped: going from 350 to 10 ends at 370.
float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float Noise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y)));
}

Vec2 Normalized(Vec2 vector) {
    return Vec2(Normalized(Vec3(vector, 0)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vec3(0);
}

Quat Normalized(Quat rotation) {
    const float length = glm::length(rotation);
    return length > kTiny ? rotation / length : Quat(1, 0, 0, 0);
}

// Unlike an arccosine, this needs no unit vectors and stays accurate near 0 and 180 degrees.
float Angle(Vec3 a, Vec3 b) {
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(Normalized(a)) * Normalized(b);
    // A quaternion and its negation are the same rotation, so the sign of w is dropped and the
    // result stays within 0 to 180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

float SignedAngle(Vec2 from, Vec2 to) {
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)) * kRadToDeg;
}

// The rightmost factor applies first: roll about forward, then pitch, then yaw. EulerAngles undoes
// exactly this order.
Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(Normalized(rotation))));
    // The horizontal length of the rotated z axis; near zero, the yaw formula below would have
    // only rounding noise to work with.
    const double level = std::hypot(m[2].x, m[2].z);
    const float pitch = TidyAngle(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-5) return {pitch, TidyAngle(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, TidyAngle(std::atan2(m[2].x, m[2].z)), TidyAngle(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return Normalized(glm::angleAxis(degrees * kDegToRad, Normalized(axis)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(glm::cross(up, forward));
    // There is no sideways axis when forward is zero or parallel to up. A zero forward ends up as
    // the identity.
    if (right == Vec3(0)) return FromToRotation(kForward, forward);
    return glm::quat_cast(Mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    if (cosine < kTiny - 1) return AngleAxis(180, AnyPerpendicular(from));
    // These four numbers are the half-angle quaternion times a common factor, which normalising
    // removes. For opposite vectors they all vanish, hence the half turn above.
    return Normalized(Quat(1 + cosine, glm::cross(from, to)));
}

Quat SlerpUnclamped(Quat from, Quat to, float t) {
    return Normalized(glm::slerp(Normalized(from), Normalized(to), t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quat Lerp(Quat from, Quat to, float t) {
    from = Normalized(from);
    to = Normalized(to);
    t = Clamp01(t);
    // A negative dot product means the two lie on opposite halves of the sphere; negating `to`
    // takes the shorter way.
    return Normalized(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Vec3 Bounds::Corner(int index) const {
    // Bits 0, 1 and 2 choose the maximum on x, y and z: corner 5 is max.x, min.y, max.z.
    return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
}

void Bounds::Enclose(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Enclose(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

// The result encloses all eight moved corners, so it can be larger than the turned box itself.
Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds result;
    if (IsEmpty()) return result;
    for (int corner = 0; corner < 8; ++corner) result.Enclose(TransformPoint(matrix, Corner(corner)));
    return result;
}

Mat4 Transform::Matrix() const {
    const Mat3 axes = glm::mat3_cast(Normalized(rotation));
    // Scaling the columns of the rotation means a point is scaled along its own axes first, then
    // turned, then moved.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
