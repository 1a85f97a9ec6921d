/*
 * Casts rays at colliders of different kinds and pushes a RigidBody about, comparing distances,
 * positions and speeds with values worked out by hand. The rays from Forward start at z = -10 and
 * run along +z, so a face at z = -1 is hit at distance 9.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using PhysicsTest = EngineTest;

Ray Forward(float x, float y) {
    return {{x, y, -10}, kForward};
}

TEST_F(PhysicsTest, RaysFollowEachShapeThroughItsTransform) {
    struct Case {
        const char* object;
        Ray hitting, missing;
        float distance;
    };
    // The turned box has its 6 along x and so reaches to 3. The sphere has radius 2 after scaling,
    // and (6.5, 1.5) is off by 1.5 both ways: 4.5 exceeds 2 * 2. The mesh collider lets a ray
    // through the open middle of its frame.
    const Case cases[] = {
        {"{BoxCollider: [2, 2, 6], rotate: 90}", Forward(2.9f, 0), Forward(3.1f, 0), 9},
        {"{collider: [1, 1, 1], scale: [-2, 2, 4]}", Forward(0.9f, 1.9f), Forward(0, -0.1f), 8},
        {"{SphereCollider: 1, at: [5, 0, 0], scale: 2}", Forward(5, 0), Forward(6.5f, 1.5f), 8},
        {"{model: {box: 2, at: [4, 0, 0]}, collider: 0.5}", Forward(5.4f, 1), Forward(5.6f, 1), 8.5f},
        {"{collider: box, children: [{model: {box: 2}, at: [0, 3, 0]}]}", Forward(0, 4), Forward(0, 1), 9},
        {"{model: {plate: 2, border: 0.5, depth: 2, at: [3, 0, 0]}, collider: mesh, scale: [-1, 1, 1]}",
         Forward(-3.75f, 0), Forward(-3, 0), 9},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.object);
        SceneObject& object = Build(each.object);
        const auto hit = Physics::Raycast(each.hitting);
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->collider->Object(), &object);
        EXPECT_NEAR(hit->distance, each.distance, 1e-4f);
        EXPECT_NEAR(hit->point.z, each.distance - 10, 1e-4f);
        EXPECT_NEAR(hit->normal.z, -1, 1e-4f);
        EXPECT_FALSE(Physics::Raycast(each.missing));
        // Keeps this object out of the way of the next case's rays.
        object.SetActive(false);
    }
}

TEST_F(PhysicsTest, RaysHeedOrderLayersReachAndLife) {
    SceneObject& far = Build("{name: Far, BoxCollider: 2, at: [0, 0, 5]}");
    SceneObject& near = Build("{name: Near, BoxCollider: 2, layer: Wall0}");
    Build("{name: AroundTheEye, BoxCollider: 2, at: [0, 0, -10]}");
    Build("{name: Behind, SphereCollider: 1, at: [0, 0, -20]}");
    Build("{name: Flattened, BoxCollider: 2, scale: 0}");

    // The box around the start, the sphere behind it and the box scaled to zero give no hit. The
    // nearer of the other two comes first.
    const auto hits = Physics::RaycastAll(Forward(0, 0));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->Object().Name(), "Near");
    EXPECT_EQ(Physics::Raycast(Forward(0, 0), LayerMask::Named({"Default"}))->collider, hits[1].collider);
    // Near's face is 9 away, just beyond this reach.
    EXPECT_FALSE(Physics::Raycast(Forward(0, 0), LayerMask::All(), 8.9f));

    near.Require<Collider>().SetEnabled(false);
    far.Destroy();
    Step();
    EXPECT_FALSE(Physics::Raycast(Forward(0, 0)));
}

TEST_F(PhysicsTest, AShardFliesFromTheBlastAndSettlesOnTheFloor) {
    SceneObject& shard = Build("{RigidBody: {mass: 2, floor: 1}, at: [1, 3, 0]}");
    RigidBody& body = shard.Require<RigidBody>();
    body.AddExplosionForce(100, {9, 3, 0}, 4, 0, ForceMode::Impulse);
    EXPECT_EQ(body.velocity, Vec3(0)) << "out of reach";
    // At distance 1 of 4 the force falls to 300; on a mass of 2 for 0.02 seconds that makes a
    // speed of 3.
    body.AddExplosionForce(400, {0, 3, 0}, 4);
    EXPECT_FLOAT_EQ(body.velocity.x, 3);
    body.AddTorque({0, 1000, 0}, ForceMode::Impulse);

    Time::SetScale(0);
    Step(5);
    EXPECT_EQ(shard.Position(), Vec3(1, 3, 0));
    Time::SetScale(1);
    Step(30);
    // Half a second of falling: 9.81 * 0.5 * 0.5 / 2. The turn of 3.5 radians in the same time
    // means 7 a second.
    EXPECT_NEAR(shard.Position().y, 3 - 9.81f / 8, 0.01f);
    EXPECT_NEAR(shard.LocalEuler().y, 3.5f * kRadToDeg, 1);
    StepSeconds(4);
    EXPECT_FLOAT_EQ(shard.Position().y, 1);
    EXPECT_LT(glm::length(body.velocity), 0.01f);
}

}  // namespace
}  // namespace engine
