#pragma once

#include "foundation/Prelude.h"

namespace engine {
class MeshRenderer;
struct Model;
}  // namespace engine

namespace game {

/// Bobs its object up and down at a pace of its own while it spins slowly.
class Floater : public Component {
public:
    static void Describe(Type<Floater>& type);
    void OnStart() override;
    void Update() override;

    /// Of the spin.
    float speed = 1;
    /// The axis of the spin; zero for none.
    Vec3 direction{0, 1, 0};

private:
    float rotDelta = 0;
    Vec3 currentPos{0};
    Vec3 downPos{0};
    Vec3 upPos{0};
    bool goingDown = true;
    float posSpeed = 0;
};

/// Lets each blend shape of its model breathe at its own pace.
class Wobbler : public Component {
public:
    static void Describe(Type<Wobbler>& type);
    void OnStart() override;
    void Update() override;

private:
    std::vector<float> speeds;
    Ref<MeshRenderer> mySkin;
    std::shared_ptr<const Model> myMesh;
};

/// Jitters its object around another.
class Vibrator : public Component {
public:
    static void Describe(Type<Vibrator>& type);
    void Update() override { Object().SetPosition(Center->Position() + Random::InsideUnitSphere() * ShakeForce); }

    float ShakeForce = 0.2f;
    Ref<SceneObject> Center;
};

/// Tilts its object with the device.
class Sun : public Component {
public:
    static void Describe(Type<Sun>& type);
    void OnStart() override;
    void Update() override;

private:
    Quat rotation{1, 0, 0, 0};
    Vec3 acc{0};
};

}  // namespace game
