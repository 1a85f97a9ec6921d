/*
 * Runs an animator and a smoke emitter from one curve, so that both gather speed together for
 * speedupTime seconds and then hold the last values written. Stopping the pump does not rewind the
 * run-up.
 */
#include "content/props/PumpSpeed.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace game {

REGISTER_COMPONENT(PumpSpeed);

void PumpSpeed::Describe(Type<PumpSpeed>& type) {
    type.Base<Component>()
        .Field("speed", &PumpSpeed::speed)
        .Field("speedupTime", &PumpSpeed::speedupTime)
        .Field("smoke", &PumpSpeed::smoke, Check::Required)
        .Method("Activate", &PumpSpeed::Activate)
        .Method("Deactivate", &PumpSpeed::Deactivate);
}

void PumpSpeed::OnStart() {
    anim = &Object().Require<Animator>();
    emission = smoke->emissionRate;
}

void PumpSpeed::Update() {
    // A speedupTime of 0 returns at once, so the division below never meets zero and neither rate
    // is touched.
    if (time >= speedupTime) return;
    time += Time::Delta();
    // The last step can sample just past 1: with a speedupTime of 2, 1.99 plus a frame of 0.02
    // gives 1.005.
    const float factor = speed(time / speedupTime);
    anim->SetSpeed(factor);
    smoke->emissionRate = factor * emission;
}

void PumpSpeed::SetRunning(bool running) {
    // An item may restore the pump before its first frame.
    Object().Require<Animator>().SetEnabled(running);
    smoke->Object().SetActive(running);
}

}  // namespace game
