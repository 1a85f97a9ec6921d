#pragma once

#include "engine/animation/AnimationEvent.h"
#include "foundation/relays/SoundRelay.h"

namespace game {

/// Passes the events of a clip on to whatever scene data has bound.
class AnimationCallback : public SoundRelay {
public:
    using EventWithIntCallback = SceneEvent;
    using EventWithStringCallback = SceneEvent;

    static void Describe(Type<AnimationCallback>& type);

    void OnAnimationEnd() { callback.Raise(); }
    /// Passes on the event's text, or else its number.
    void OnAnimationEvent(const AnimationEvent& event);

    SceneEvent callback;
    EventWithIntCallback eventWithIntCallback;
    EventWithStringCallback eventWithStringCallback;
};

}  // namespace game
