#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A force pushes for one step of 0.02 s; an impulse is given whole.
enum class ForceMode { Force, Impulse };

/// A flying shard: it falls, spins, and bounces to rest on a level floor. It meets nothing else.
class RigidBody : public Component {
public:
    static void Describe(Type<RigidBody>& type);

    void Update() override;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Pushes away from `origin`, with a strength that falls to nothing at `radius`; a radius of 0 has no limit.
    /// `upwards` lowers the point that it seems to come from.
    void AddExplosionForce(float force, Vec3 origin, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    float mass = 1;
    bool useGravity = true;
    /// The height in the world at which the object's origin stops.
    float floor = 0;
    float bounciness = 0.3f;
    Vec3 velocity{0};
    /// In radians a second.
    Vec3 angularVelocity{0};
};

}  // namespace engine
