/*
 * Exposes the fader to scene data: three methods set triggers on the required animator, and the
 * four event methods, called back by its clips, run the matching callback if one is set.
 */
#include "foundation/relays/AnimationFader.h"

namespace game {

REGISTER_COMPONENT(AnimationFader);

void AnimationFader::Describe(Type<AnimationFader>& type) {
    type.Base<Component>()
        .Field("animator", &AnimationFader::animator, Check::Required)
        .Method("Show", &AnimationFader::Show)
        .Method("Hide", &AnimationFader::Hide)
        .Method("Fade", &AnimationFader::Fade)
        .Method("OnFadeInEnd", &AnimationFader::OnFadeInEnd)
        .Method("OnFadeOutEnd", &AnimationFader::OnFadeOutEnd)
        .Method("OnFadeSwitch", &AnimationFader::OnFadeSwitch)
        .Method("OnFadeEnd", &AnimationFader::OnFadeEnd);
}

}  // namespace game
