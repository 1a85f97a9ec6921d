/*
 * Turns animation events and particle collisions into one-shots on the AudioManager, which must
 * exist when they fire.
 */
#include "core/audio/SoundTriggers.h"

#include "core/audio/AudioManager.h"
#include "engine/render/ParticleSystem.h"

namespace game {

REGISTER_COMPONENT(AnimationAudio);
REGISTER_COMPONENT(PlayParticleSound);

void AnimationAudio::Describe(Type<AnimationAudio>& type) {
    type.Base<Component>()
        .Field("Events", &AnimationAudio::Events, Check::AudioEvent)
        .Field("limitAmount", &AnimationAudio::limitAmount)
        .Shorthand("Events")
        .Method("PlayAnimationAudio", &AnimationAudio::PlayAnimationAudio);
}

void AnimationAudio::PlayAnimationAudio(const AnimationEvent& event) {
    // A limit of 2 lets two events sound and ignores the rest, and 0 silences them all. Nothing
    // here resets the count.
    if (limitAmount >= 0) {
        if (timesPlayed >= limitAmount) return;
        ++timesPlayed;
    }
    // An index outside `Events` throws, and by then the play has been counted.
    AudioManager::Instance()->PlayOneshot(Events.at(event.intParameter));
}

void PlayParticleSound::Describe(Type<PlayParticleSound>& type) {
    type.Base<Component>()
        .Field("soundEvent", &PlayParticleSound::soundEvent, Check::AudioEvent)
        .Shorthand("soundEvent");
}

void PlayParticleSound::OnCreate() {
    // `soundEvent` is read at each collision, so a later change to it takes effect.
    Object().Require<ParticleSystem>().collided.Add(this,
                                                    [this] { AudioManager::Instance()->PlayOneshot(soundEvent); });
}

}  // namespace game
