#include "engine/physics/RigidBody.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kForceSeconds = 0.02f;
/// The moment of inertia of a small shard, for each unit of its mass.
constexpr float kInertia = 0.05f;
constexpr float kFastestSpin = 7;
/// The share of its sliding and spinning that a shard keeps at each bounce.
constexpr float kGrip = 0.6f;
/// A slower bounce is none.
constexpr float kRestingSpeed = 0.3f;

Vec3 Impulse(Vec3 amount, ForceMode mode) {
    return mode == ForceMode::Force ? amount * kForceSeconds : amount;
}

}  // namespace

REGISTER_COMPONENT(RigidBody);

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Base<Component>()
        .Field("mass", &RigidBody::mass)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("floor", &RigidBody::floor)
        .Field("bounciness", &RigidBody::bounciness)
        .Field("velocity", &RigidBody::velocity)
        .Field("angularVelocity", &RigidBody::angularVelocity);
}

void RigidBody::Update() {
    const float seconds = Time::Delta();
    if (seconds == 0) return;
    const Vec3 from = Object().Position();
    const Vec3 pull = useGravity ? -kGravity * kUp : Vec3(0);
    Vec3 to = from + (velocity + pull * seconds / 2.f) * seconds;
    velocity += pull * seconds;

    // A shard that begins under the floor stays at its height rather than jumping up to it.
    const float lowest = std::min(floor, from.y);
    if (to.y < lowest) {
        to.y = lowest;
        const float rebound = -velocity.y * bounciness;
        velocity = Vec3(velocity.x * kGrip, rebound < kRestingSpeed ? 0 : rebound, velocity.z * kGrip);
        angularVelocity *= kGrip;
    }
    if (to != from) Object().SetPosition(to);

    const Vec3 axis = Normalized(angularVelocity);
    if (axis == Vec3(0)) return;
    Object().SetRotation(AngleAxis(glm::length(angularVelocity) * seconds * kRadToDeg, axis) * Object().Rotation());
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    velocity += Impulse(force, mode) / mass;
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float upwards, ForceMode mode) {
    const Vec3 away = Object().Position() - origin;
    const float share = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1;
    const Vec3 direction = Normalized(away + kUp * upwards);
    AddForce((direction == Vec3(0) ? kUp : direction) * force * share, mode);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    angularVelocity += Impulse(torque, mode) / (mass * kInertia);
    const float spin = glm::length(angularVelocity);
    if (spin > kFastestSpin) angularVelocity *= kFastestSpin / spin;
}

}  // namespace engine
