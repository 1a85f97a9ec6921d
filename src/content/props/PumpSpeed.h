#pragma once

#include "engine/animation/Curve.h"
#include "foundation/Prelude.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

/// A pump whose animation and smoke gather speed, once.
class PumpSpeed : public Component {
public:
    static void Describe(Type<PumpSpeed>& type);

    void OnStart() override;
    void Update() override;
    void Activate() { SetRunning(true); }
    void Deactivate() { SetRunning(false); }

    /// The speed factor, over 0 to 1.
    Curve speed;
    float speedupTime = 0;
    Ref<ParticleSystem> smoke;

private:
    void SetRunning(bool running);

    Ref<Animator> anim;
    float time = 0;
    /// The smoke's rate at full speed.
    float emission = 0;
};

}  // namespace game
