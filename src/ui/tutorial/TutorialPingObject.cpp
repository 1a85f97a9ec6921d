/*
 * Shows a ping once its tutorial phase has lasted for a set delay, and fades it out when the phase
 * passes. Update turns the wish to show into a delayed switch of shown, and Fade runs only when
 * that switch changes.
 */
#include "ui/tutorial/TutorialPingObject.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

constexpr float kFadeInTime = 1;
constexpr float kFadeOutTime = 0.2f;

REGISTER_COMPONENT(TutorialPingObject);

void TutorialPingObject::Describe(Type<TutorialPingObject>& type) {
    type.Base<Component>()
        .Field("billboard", &TutorialPingObject::billboard, Check::Required)
        .Field("fader", &TutorialPingObject::fader, Check::Required)
        .Field("delayToshow", &TutorialPingObject::delayToshow)
        .Field("phaseToShow", &TutorialPingObject::phaseToShow)
        .Field("waitTillAfterZoom", &TutorialPingObject::waitTillAfterZoom);
}

void TutorialPingObject::OnStart() {
    billboard->SetActive(false);
    fader->alpha = 0;
}

bool TutorialPingObject::IsWanted() const {
    const auto tutorial = TutorialManager::RegisteredInstance();
    if (!tutorial || tutorial->phase != phaseToShow) return false;
    // A zoom during the delay makes the ping unwanted, so the full delay starts again afterwards.
    return !(waitTillAfterZoom && UIManager::Instance()->PortraitZoomMenu->IsZooming());
}

void TutorialPingObject::Update() {
    const bool wanted = IsWanted();
    // active keeps the delay from being armed again every frame.
    if (wanted && !active) Delay(delayToshow, [this] { shown = true; });
    if (!wanted && active) {
        // With a delay of 3 seconds, a player who moves on after 2 never sees the ping.
        CancelDelays();
        shown = false;
    }
    active = wanted;
    if (std::exchange(lastframeShown, shown) != shown) Fade();
}

void TutorialPingObject::Fade() {
    Tween::Cancel(Object());
    billboard->SetActive(true);
    // Starts from the current alpha, so a fade-in broken off at 0.4 falls from there without a
    // jump.
    Tween::Value(Object(), fader->alpha, shown ? 1.0f : 0.0f, shown ? kFadeInTime : kFadeOutTime,
                 [this](float alpha) { fader->alpha = alpha; })
        .Ease(Ease::OutQuad)
        .OnComplete([this] { billboard->SetActive(lastframeShown); });
}

}  // namespace game
