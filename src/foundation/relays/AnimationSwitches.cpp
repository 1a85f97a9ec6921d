/*
 * Registers three small components through which a clip acts on things outside its own animator:
 * it can enable another animator, run particle systems or set a trigger.
 */
#include "foundation/relays/AnimationSwitches.h"

namespace game {

REGISTER_COMPONENT(AnimationEnabler);
REGISTER_COMPONENT(AnimationParticleEvents);
REGISTER_COMPONENT(TriggerAnimationAnimationObject);

void AnimationEnabler::Describe(Type<AnimationEnabler>& type) {
    type.Base<Component>()
        .Field("animator", &AnimationEnabler::animator, Check::Required)
        .Method("EnableAnimator", &AnimationEnabler::EnableAnimator);
}

// The index goes through at(), so it counts from 0 and must stay below the list's size: with two
// systems, 1 is the last and 2 throws.
void AnimationParticleEvents::Describe(Type<AnimationParticleEvents>& type) {
    type.Base<Component>()
        .Field("ParticleSystems", &AnimationParticleEvents::ParticleSystems, Check::Required)
        .Shorthand("ParticleSystems")
        .Method("PlayParticles", &AnimationParticleEvents::PlayParticles)
        .Method("PauseParticles", &AnimationParticleEvents::PauseParticles)
        .Method("StopParticles", &AnimationParticleEvents::StopParticles);
}

// The trigger's name is fixed in Shoot(), so scene data chooses only the animator.
void TriggerAnimationAnimationObject::Describe(Type<TriggerAnimationAnimationObject>& type) {
    type.Base<Component>()
        .Field("ShootableAnimation", &TriggerAnimationAnimationObject::ShootableAnimation, Check::Required)
        .Method("Shoot", &TriggerAnimationAnimationObject::Shoot);
}

}  // namespace game
