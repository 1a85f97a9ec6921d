/*
 * Gives a button its accent background, click sound and click event. A pointer click and an Invoke
 * without a toolkit button share one path, which does nothing during a transition. Each show takes
 * the accent colour afresh, and shows, hides and accepted clicks cancel tweens on the background
 * and icon.
 */
#include "ui/buttons/RegularButton.h"

#include "core/audio/AudioManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(RegularButton);

void RegularButton::Describe(Type<RegularButton>& type) {
    type.Base<BaseButton>()
        .Field("bg", &RegularButton::bg)
        .Field("icon", &RegularButton::icon)
        .Field("usesAccentColor", &RegularButton::usesAccentColor);
}

void RegularButton::OnCreate() {
    BaseButton::OnCreate();
    // Called just to fill the cached reference; later calls return it without another lookup.
    RectTransform();
    if (bg) bgColor = bg->color;
}

engine::RectTransform& RegularButton::RectTransform() {
    if (!rectTransf) rectTransf = &engine::RectTransform::Of(Object());
    return *rectTransf;
}

void RegularButton::OnPointerClick(const PointerEvent&) {
    if (!IsShowHideReady) return;
    ResetTween();
    PlayButtonSound();
    DelegateInputEvent(InputType::OnInputClick);
}

void RegularButton::CustomInvoke() {
    // The event argument is not read, so an empty one will do.
    OnPointerClick({});
}

void RegularButton::PlayButtonSound() {
    AudioManager::Instance()->PlayButtonClick();
}

void RegularButton::ChangeColor() {
    if (!usesAccentColor || !bg) return;
    // The hub recolours buttons that have never been on screen, too.
    if (!IsCreated()) bgColor = bg->color;
    // Only the alpha of the old colour survives: a background at alpha 0.5 stays half transparent
    // in the new accent.
    bgColor = UIManager::Instance()->accentColor.WithAlpha(bgColor.a);
    bg->color = bgColor;
}

void RegularButton::ResetTween() {
    if (bg) Tween::Cancel(bg->Object());
    if (icon) Tween::Cancel(icon->Object());
}

void RegularButton::StartShow() {
    ChangeColor();
    ResetTween();
}

void RegularButton::StartHide() {
    ResetTween();
}

}  // namespace game
