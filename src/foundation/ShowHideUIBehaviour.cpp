/*
 * Replaces the scale tweens of the base with colour tweens between a visible colour and a
 * transparent one. The base still drives the sequence: Initiate settles both colours once, and
 * each tween ends in the base's completion method.
 */
#include "foundation/ShowHideUIBehaviour.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace game {

constexpr float kFadeInTime = 0.8f;
constexpr float kFadeOutTime = 0.4f;

REGISTER_COMPONENT(ShowHideUIBehaviour);

void ShowHideUIBehaviour::Describe(Type<ShowHideUIBehaviour>& type) {
    type.Base<ShowHideBehaviour>()
        .Field("graphic", &ShowHideUIBehaviour::graphic)
        .Field("targetColor", &ShowHideUIBehaviour::targetColor)
        .Field("startColor", &ShowHideUIBehaviour::startColor);
}

void ShowHideUIBehaviour::Reset() {
    showTime = kFadeInTime;
    hideTime = kFadeOutTime;
    showEaseType = hideEaseType = Ease::Linear;
}

void ShowHideUIBehaviour::Initiate() {
    if (!graphic) graphic = &Object().Require<Graphic>();
    // A target colour that differs from the graphic's is overwritten by it. If they match,
    // startColor keeps its own red, green and blue, so the fade can also shift the tint.
    if (targetColor != graphic->color) targetColor = startColor = graphic->color;
    startColor.a = 0;
}

void ShowHideUIBehaviour::TweenShow(float delay) {
    // Applied at once, so the graphic stays transparent during the delay.
    graphic->color = startColor;
    UiTweens::Tint(*graphic, targetColor, showTime)
        .Delay(delay)
        .Unscaled()
        .OnComplete(Bind(this, &ShowHideBehaviour::ShowComplete));
}

void ShowHideUIBehaviour::TweenHide(float delay) {
    if (!target) return;
    UiTweens::Tint(*graphic, startColor, hideTime)
        .Delay(delay)
        .Ease(hideEaseType)
        .Unscaled()
        .OnComplete(Bind(this, &ShowHideBehaviour::HideComplete));
}

}  // namespace game
