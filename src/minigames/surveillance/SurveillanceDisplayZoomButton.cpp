/*
 * Passes a click on to the display's Zoom in the direction set for this key, and takes part in the
 * count of hovered clickables behind the cursor.
 */
#include "minigames/surveillance/SurveillanceDisplayZoomButton.h"

#include "engine/animation/Animator.h"
#include "minigames/surveillance/SurveillanceDisplay.h"

namespace game {

REGISTER_COMPONENT(SurveillanceDisplayZoomButton);

void SurveillanceDisplayZoomButton::Describe(Type<SurveillanceDisplayZoomButton>& type) {
    type.Base<InputBehaviour>()
        .Field("DisplayMinigame", &SurveillanceDisplayZoomButton::DisplayMinigame, Check::Required)
        .Field("ZoomIn", &SurveillanceDisplayZoomButton::ZoomIn);
}

void SurveillanceDisplayZoomButton::OnStart() {
    _animator = Object().Get<Animator>();
}

void SurveillanceDisplayZoomButton::HandleClick() {
    // Zoom would ignore the click anyway; returning here also keeps the key from playing its
    // animation.
    if (DisplayMinigame->IsMothersCutscenePlaying()) return;
    DisplayMinigame->Zoom(ZoomIn);
    if (_animator) _animator->SetTrigger("mainTrigger");
}

void SurveillanceDisplayZoomButton::HandleMouseExit() {
    // Stays at 0 if Close has already cleared the count.
    DisplayMinigame->ClickablesUnderCursor = std::max(0, DisplayMinigame->ClickablesUnderCursor - 1);
}

}  // namespace game
