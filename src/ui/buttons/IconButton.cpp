/*
 * Animates an icon button between resting and hovered colours. At rest the icon has the button
 * colour over a transparent background; under the pointer the icon turns white while the
 * background fills. SetColor derives the transparent variant the fades rely on, and each colour
 * change first cancels the running tints.
 */
#include "ui/buttons/IconButton.h"

#include "core/audio/AudioManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"

namespace game {

constexpr float kIconHoverTime = 0.5f;
constexpr float kBackgroundHoverTime = 0.2f;
constexpr float kResetTime = 0.3f;

REGISTER_COMPONENT(IconButton);

void IconButton::Describe(Type<IconButton>& type) {
    type.Base<BaseButton>()
        .Field("icon", &IconButton::icon, Check::Required)
        .Field("bg", &IconButton::bg)
        .Field("border", &IconButton::border);
}

void IconButton::OnPointerEnter(const PointerEvent&) {
    if (!IsInteractable()) return;
    CancelColorTweens();
    UiTweens::Tint(*icon, Color::White(), kIconHoverTime);
    if (bg) {
        // Starting from the transparent form of the same colour makes the fill a pure fade, with
        // no shift of hue.
        bg->color = buttonTransp;
        UiTweens::Tint(*bg, buttonColor, kBackgroundHoverTime);
    }
    InteractionManager::Instance()->ActiveButton = this;
}

void IconButton::OnPointerExit(const PointerEvent&) {
    // Not guarded by IsInteractable, so a hover that began before actions were blocked is still
    // cleared.
    InteractionManager::Instance()->ActiveButton = nullptr;
    ResetTween();
}

void IconButton::OnPointerClick(const PointerEvent&) {
    AudioManager::Instance()->PlayButtonClick();
    // The hover look ends on a click even though the pointer is still over the button.
    ResetTween();
}

void IconButton::ResetTween() {
    CancelColorTweens();
    UiTweens::Tint(*icon, buttonColor, kResetTime);
    if (bg) UiTweens::Tint(*bg, buttonTransp, kResetTime);
}

void IconButton::SetColor(Color color) {
    buttonColor = color;
    buttonTransp = color.WithAlpha(0);
    ShowRestingColors();
}

void IconButton::StartShow() {
    const Color accent = UIManager::Instance()->accentColor;
    if (buttonColor != accent) SetColor(accent);
}

void IconButton::EndHide() {
    // Sets the colours at once, so a hover cut short by hiding is gone at the next show.
    ShowRestingColors();
}

void IconButton::CancelColorTweens() {
    Tween::Cancel(icon->Object());
    if (bg) Tween::Cancel(bg->Object());
}

void IconButton::ShowRestingColors() {
    // A tint left running would overwrite the colours set below.
    CancelColorTweens();
    icon->color = buttonColor;
    if (bg) bg->color = buttonTransp;
    if (border) border->color = buttonColor;
}

}  // namespace game
