#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Prelude.h"

namespace game {

/// Lets a clip enable another animator.
class AnimationEnabler : public Component {
public:
    static void Describe(Type<AnimationEnabler>& type);

    void EnableAnimator() { animator->SetEnabled(true); }

    Ref<Animator> animator;
};

/// Lets a clip run particle systems, by their index in a list.
class AnimationParticleEvents : public Component {
public:
    static void Describe(Type<AnimationParticleEvents>& type);

    void PlayParticles(int particlesIndex) { ParticleSystems.at(particlesIndex)->Play(); }
    void PauseParticles(int particlesIndex) { ParticleSystems.at(particlesIndex)->Pause(); }
    void StopParticles(int particlesIndex) { ParticleSystems.at(particlesIndex)->Stop(); }

    std::vector<Ref<ParticleSystem>> ParticleSystems;
};

/// Lets a clip set off another animator.
class TriggerAnimationAnimationObject : public Component {
public:
    static void Describe(Type<TriggerAnimationAnimationObject>& type);

    void Shoot() { ShootableAnimation->SetTrigger("mainTrigger"); }

    Ref<Animator> ShootableAnimation;
};

}  // namespace game
