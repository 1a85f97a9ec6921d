#pragma once

#include "engine/animation/Animator.h"
#include "foundation/Prelude.h"

namespace game {

/// A full-screen fade played by an animator, whose clips report back through the four events.
class AnimationFader : public Component {
public:
    static void Describe(Type<AnimationFader>& type);

    void Show() { animator->SetTrigger(fadeInId); }
    void Hide() { animator->SetTrigger(fadeOutId); }
    /// Out and back in.
    void Fade() { animator->SetTrigger(fadeId); }

    void OnFadeInEnd() { Call(fadeInCallback); }
    void OnFadeOutEnd() { Call(fadeOutCallback); }
    /// The screen is covered.
    void OnFadeSwitch() { Call(fadeSwitchCallback); }
    void OnFadeEnd() { Call(fadeEndCallback); }

    Action fadeOutCallback;
    Action fadeInCallback;
    Action fadeSwitchCallback;
    Action fadeEndCallback;
    Ref<Animator> animator;

private:
    /// Takes a copy, because a callback may clear itself.
    static void Call(Action callback) {
        if (callback) callback();
    }

    int fadeOutId = Animator::Hash("FadeOut");
    int fadeInId = Animator::Hash("FadeIn");
    int fadeId = Animator::Hash("Fade");
};

}  // namespace game
