/*
 * Swaps label and background colours while the pointer is over the button and reports the hovered
 * button to the interaction manager. SetUpColors records the resting pair on creation and at each
 * show; the hover tints run between those two colours, and hiding or disabling restores them at
 * once.
 */
#include "ui/buttons/RoundTextButton.h"

#include "core/audio/AudioManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"

namespace game {

namespace {

constexpr float kSwapTime = 0.2f;

/// The menu scene has no interaction manager to tell.
void SetActiveButton(Ref<BaseButton> button) {
    if (const auto interaction = InteractionManager::Instance()) interaction->ActiveButton = button;
}

}  // namespace

REGISTER_COMPONENT(RoundTextButton);

void RoundTextButton::Describe(Type<RoundTextButton>& type) {
    type.Base<BaseButton>()
        .Field("bg", &RoundTextButton::bg, Check::Required)
        .Field("label", &RoundTextButton::label, Check::Required)
        .Field("usesAccentColor", &RoundTextButton::usesAccentColor);
}

void RoundTextButton::OnCreate() {
    // Done before the base runs, so that anything it sets off finds the resting colours filled in.
    SetUpColors();
    BaseButton::OnCreate();
}

void RoundTextButton::OnPointerEnter(const PointerEvent&) {
    if (IsInteractable()) MouseOver();
}

void RoundTextButton::OnPointerExit(const PointerEvent&) {
    MouseOut();
}

void RoundTextButton::OnPointerClick(const PointerEvent&) {
    // The hover look and the active button are cleared before the click is handled.
    MouseOut();
    Invoke();
}

void RoundTextButton::Invoke() {
    // This override does not raise onClick; it adds just the sound to a click.
    AudioManager::Instance()->PlayButtonClick();
}

void RoundTextButton::MouseOver() {
    SetActiveButton(this);
    // The label takes the background's colour and the background the label's, so the text stays
    // readable throughout the hover.
    TweenColors(bgColor, labelColor);
}

void RoundTextButton::MouseOut() {
    SetActiveButton(nullptr);
    TweenColors(labelColor, bgColor);
}

void RoundTextButton::StartShow() {
    SetUpColors();
}

void RoundTextButton::StartHide() {
    // Before creation the resting colours have not been recorded, and writing them would replace
    // the scene's colours with defaults.
    if (IsCreated()) ShowRestingColors();
}

void RoundTextButton::ShowRestingColors() {
    CancelColorTweens();
    label->color = labelColor;
    bg->color = bgColor;
}

void RoundTextButton::SetUpColors() {
    // Read from the image itself, which must therefore be at rest. Hiding or disabling puts the
    // colour back, so a later show does not record a half-finished hover.
    bgColor = bg->color;
    labelColor = usesAccentColor ? UIManager::Instance()->textColor.WithAlpha(label->color.a) : label->color;
    label->color = labelColor;
}

void RoundTextButton::CancelColorTweens() {
    Tween::Cancel(label->Object());
    Tween::Cancel(bg->Object());
}

void RoundTextButton::TweenColors(Color toLabel, Color toBackground) {
    CancelColorTweens();
    // Unscaled time keeps the hover responsive while game time is slowed or stopped.
    UiTweens::Tint(*label, toLabel, kSwapTime).Unscaled();
    UiTweens::Tint(*bg, toBackground, kSwapTime).Unscaled();
}

}  // namespace game
