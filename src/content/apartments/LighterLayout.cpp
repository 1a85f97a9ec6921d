/*
 * Restarts the spark particles and plays a one-shot sound on each click; no flag blocks repeats.
 */
#include "content/apartments/LighterLayout.h"

#include "core/audio/AudioManager.h"
#include "engine/render/ParticleSystem.h"

namespace game {

REGISTER_COMPONENT(LighterLayout);

void LighterLayout::Describe(Type<LighterLayout>& type) {
    type.Base<InputBehaviour>()
        .Field("SparkParticles", &LighterLayout::SparkParticles, Check::Required)
        .Field("AudioEvent", &LighterLayout::AudioEvent, Check::AudioEvent);
}

void LighterLayout::HandleClick() {
    SparkParticles->Stop();  // a quick second click strikes again
    SparkParticles->Play();
    // The sound is optional: with an empty event name the click still makes sparks.
    if (!AudioEvent.empty()) AudioManager::Instance()->PlayOneshot(AudioEvent);
}

}  // namespace game
