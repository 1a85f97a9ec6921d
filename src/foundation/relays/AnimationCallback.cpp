/*
 * Turns the events of an animation clip into scene events, sending out either the text or the
 * number that the clip event carries.
 */
#include "foundation/relays/AnimationCallback.h"

namespace game {

REGISTER_COMPONENT(AnimationCallback);

void AnimationCallback::Describe(Type<AnimationCallback>& type) {
    type.Base<SoundRelay>()
        .Field("callback", &AnimationCallback::callback)
        .Field("eventWithIntCallback", &AnimationCallback::eventWithIntCallback)
        .Field("eventWithStringCallback", &AnimationCallback::eventWithStringCallback)
        .Method("OnAnimationEnd", &AnimationCallback::OnAnimationEnd)
        .Method("OnAnimationEvent", &AnimationCallback::OnAnimationEvent);
}

void AnimationCallback::OnAnimationEvent(const AnimationEvent& event) {
    // Text wins: an event with "open" and 3 raises only the string event. Without text the integer
    // event is raised even when the number is 0.
    if (event.stringParameter.empty()) {
        eventWithIntCallback.Raise(event.intParameter);
    } else {
        eventWithStringCallback.Raise(event.stringParameter);
    }
}

}  // namespace game
