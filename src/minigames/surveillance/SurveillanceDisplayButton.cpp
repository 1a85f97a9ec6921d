/*
 * Sends a key's digit to the display and keeps the display's count of hovered clickables, which
 * decides the cursor, in step with the pointer. _isHovered pairs enters with exits, so a key adds
 * at most one to the count.
 */
#include "minigames/surveillance/SurveillanceDisplayButton.h"

#include "core/audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "minigames/surveillance/SurveillanceDisplay.h"

namespace game {

REGISTER_COMPONENT(SurveillanceDisplayButton);

void SurveillanceDisplayButton::Describe(Type<SurveillanceDisplayButton>& type) {
    type.Base<InputBehaviour>()
        .Field("DisplayMinigame", &SurveillanceDisplayButton::DisplayMinigame, Check::Required)
        .Field("Number", &SurveillanceDisplayButton::Number)
        .Field("PressSound", &SurveillanceDisplayButton::PressSound, Check::AudioEvent)
        .Field("selectBorder", &SurveillanceDisplayButton::selectBorder);
}

void SurveillanceDisplayButton::OnCreate() {
    if (selectBorder) selectBorder->SetActive(false);
}

void SurveillanceDisplayButton::OnStart() {
    _animator = Object().Get<Animator>();
}

void SurveillanceDisplayButton::HandleInput() {
    // While input is blocked a press has no effect at all: no digit, sound or animation.
    if (!DisplayMinigame->IsInteractable()) return;
    DisplayMinigame->PressNumber(Number);
    if (!PressSound.empty()) AudioManager::Instance()->PlayOneshot(PressSound);
    if (_animator) _animator->SetTrigger("mainTrigger");
}

void SurveillanceDisplayButton::HandleMouseEnter() {
    // A second enter without an exit would add one that nothing takes away.
    if (std::exchange(_isHovered, true)) return;
    ++DisplayMinigame->ClickablesUnderCursor;
    if (selectBorder) selectBorder->SetActive(true);
}

void SurveillanceDisplayButton::HandleMouseExit() {
    if (!std::exchange(_isHovered, false)) return;
    // Close may have zeroed the count under a hovered key. At -1, the next key entered would only
    // bring it to 0 and show no inspect cursor.
    DisplayMinigame->ClickablesUnderCursor = std::max(0, DisplayMinigame->ClickablesUnderCursor - 1);
    if (selectBorder) selectBorder->SetActive(false);
}

}  // namespace game
