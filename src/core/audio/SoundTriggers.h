#pragma once

#include "engine/animation/AnimationEvent.h"
#include "foundation/Prelude.h"

namespace game {

/// Plays one-shots for the events of a clip.
class AnimationAudio : public Component {
public:
    static void Describe(Type<AnimationAudio>& type);

    /// The event's number is an index into `Events`.
    void PlayAnimationAudio(const AnimationEvent& event);

    std::vector<std::string> Events;
    /// How often it sounds at all; negative for no limit.
    int limitAmount = -1;
    int timesPlayed = 0;
};

/// Plays a one-shot when a particle of the system on its object lands.
class PlayParticleSound : public Component {
public:
    static void Describe(Type<PlayParticleSound>& type);
    void OnCreate() override;

    std::string soundEvent;
};

}  // namespace game
