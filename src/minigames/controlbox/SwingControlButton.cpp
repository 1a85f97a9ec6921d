/*
 * Turns a touch on a lever into a press. Update checks whether the touch landed on this very
 * object and calls activate, which raises the event, then plays the animation and the sound.
 * Nothing comes back from the event, so both follow even a press that was refused.
 */
#include "minigames/controlbox/SwingControlButton.h"

#include "core/audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "minigames/controlbox/BasementControlBox.h"
#include "minigames/shared/PuzzleCamera.h"

namespace game {

REGISTER_COMPONENT(SwingControlButton);

void SwingControlButton::Describe(Type<SwingControlButton>& type) {
    type.Base<Component>()
        .Field("Minigame", &SwingControlButton::Minigame, Check::Required)
        .Field("OnButtonPress", &SwingControlButton::OnButtonPress)
        .Method("activate", &SwingControlButton::activate);
}

void SwingControlButton::OnStart() {
    _animator = &Object().Require<Animator>();
}

void SwingControlButton::Update() {
    // The Began phase makes a held finger count once, and a second finger is ignored because touch
    // 0 alone is read.
    if (Input::TouchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Began) return;
    if (PickUnderPointer(*Minigame->frontCamera, std::numeric_limits<float>::infinity()) == &Object()) activate();
}

void SwingControlButton::activate() {
    OnButtonPress.Raise();
    _animator->SetTrigger("Press");
    AudioManager::Instance()->PlayOneshot("event:/Apartments/Basement Boiler room/Lighter Sparks");
}

}  // namespace game
