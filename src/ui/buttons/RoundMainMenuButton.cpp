/*
 * Fades a text in and out as the pointer enters and leaves, starting hidden at each enable.
 */
#include "ui/buttons/RoundMainMenuButton.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(RoundMainMenuButton);

void RoundMainMenuButton::Describe(Type<RoundMainMenuButton>& type) {
    type.Base<Component>().Field("HighlightedButtonText", &RoundMainMenuButton::HighlightedButtonText, Check::Required);
}

void RoundMainMenuButton::OnEnable() {
    // A fade still running would raise the alpha again after the reset.
    Tween::Cancel(Object());
    HighlightedButtonText->SetAlpha(0);
}

void RoundMainMenuButton::OnPointerEnter(const PointerEvent&) {
    FadeTo(1);
}

void RoundMainMenuButton::OnPointerExit(const PointerEvent&) {
    FadeTo(0);
}

void RoundMainMenuButton::FadeTo(float alpha) {
    const Ref<Text> text = HighlightedButtonText;
    Tween::Cancel(Object());
    // Duration scales with the distance left, keeping the speed constant: from alpha 0.4 to 1 it
    // takes 0.5 * 0.6 = 0.3 seconds. The callback captures the text reference, not this component.
    Tween::Value(Object(), text->Alpha(), alpha, _timeFading * std::abs(alpha - text->Alpha()),
                 [text](float value) { text->SetAlpha(value); });
}

}  // namespace game
