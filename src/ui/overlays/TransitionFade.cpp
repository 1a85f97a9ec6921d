/*
 * Covers the view, has the spawner build the destination while the cover is opaque, and then
 * uncovers it. StartShow leads to FaderShowComplete, which either schedules Hide after a hold or
 * fades in the text and waits for OverlayBackgroundClick. Hiding takes the mover through
 * ChangeToBetween at its start and ChangeToAfter at its end. The transition, the interaction and
 * the two flags must be set before the show starts, since its steps read them as they go.
 */
#include "ui/overlays/TransitionFade.h"

#include "core/localization/Language.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/overlays/Fader.h"
#include "world/InteractionManager.h"
#include "world/transitions/TileHandler.h"
#include "world/transitions/TileMover.h"
#include "world/transitions/WorldSpawner.h"

namespace game {

namespace {

constexpr float kCoverTime = 2;
constexpr float kHoldTime = 1;
constexpr float kUncoverTime = 3;
constexpr float kFastTime = 0.3f;
constexpr float kTextFadeTime = 0.5f;

constexpr std::string_view kBlankLine = "\n\n";
constexpr std::string_view kNarrowBlankLine = "<size=40>\n\n</size>";

}  // namespace

REGISTER_COMPONENT(TransitionFade);

void TransitionFade::Describe(Type<TransitionFade>& type) {
    type.Base<Overlay>()
        .Field("textArea", &TransitionFade::textArea, Check::Required)
        .Field("interactionObject", &TransitionFade::interactionObject)
        .Method("OverlayBackgroundClick", &TransitionFade::OverlayBackgroundClick);
}

void TransitionFade::SetText(const std::string& text) {
    std::string spaced = text;
    // The search resumes behind the inserted text, because that text contains the blank line
    // itself and would otherwise be found again without end. Four newlines in a row become two
    // narrow blank lines.
    for (size_t at = 0; (at = spaced.find(kBlankLine, at)) != std::string::npos; at += kNarrowBlankLine.size()) {
        spaced.replace(at, kBlankLine.size(), kNarrowBlankLine);
    }
    textArea->SetFont(*Language::GetFancyFont());
    textArea->SetContent(std::move(spaced));
}

Button& TransitionFade::backgroundButton() const {
    return background->Object().Require<Button>();
}

void TransitionFade::Initiate() {
    hasCloseButton = false;
    // The cover has to be fully opaque, as the tiles are swapped behind it.
    backgroundAlpha = 1;
    textArea->Object().SetActive(false);
}

void TransitionFade::StartShow() {
    // A fast fade uncovers before its own hide completes, and that completion must not end the next fade.
    Cancel();
    // Both times and the colour are set before Overlay::StartShow, which starts the covering tween
    // with them.
    fadeOutSpeed = fastTransition ? kFastTime : kCoverTime;
    fadeInSpeed = fastTransition ? kFastTime : kUncoverTime;
    textArea->Object().SetActive(false);
    backgroundColor = transitionObject.transitionColor;
    Overlay::StartShow();
    InteractionManager::Instance()->mover->SetIsMoving(true);
    IsUsed = true;
}

void TransitionFade::ActivateOverlayBackground() {
    Overlay::ActivateOverlayBackground();
    if (stopAfterShow) backgroundButton().onClick.Add(this, &TransitionFade::OverlayBackgroundClick);
}

void TransitionFade::FaderShowComplete() {
    const auto interaction = InteractionManager::Instance();
    interaction->spawner->BuildTileWithEnvironment(interaction->mover->OtherTileHandler, transitionObject.destination,
                                                   /*animated=*/true, interactionObject.removeUnusedAssets);
    interaction->mover->ChangeTo(interactionObject.forceOrientation);

    // Without a stop isTransitioning stays true through the hold and the uncovering, until
    // FaderHideComplete clears it.
    if (!stopAfterShow) {
        Tween::DelayedCall(Object(), kHoldTime, [this] { Hide(); });
        return;
    }
    isTransitioning = false;
    textArea->SetAlpha(0);
    textArea->Object().SetActive(true);
    UiTweens::Alpha(*textArea, 1, kTextFadeTime);
}

void TransitionFade::OverlayBackgroundClick() {
    if (isTransitioning) return;
    // A second tap during the uncovering is stopped by the check above and cannot call Hide again.
    isTransitioning = true;
    Hide();
}

void TransitionFade::FaderHideStart() {
    InteractionManager::Instance()->mover->ChangeToBetween();
}

void TransitionFade::DeactivateOverlayBackground() {
    Overlay::DeactivateOverlayBackground();
    backgroundButton().onClick.Remove(this, &TransitionFade::OverlayBackgroundClick);
}

void TransitionFade::TweenHide(float delay) {
    if (stopAfterShow) {
        // The text may still be fading in when the tap comes, and the two fades would pull its
        // alpha in opposite directions.
        Tween::Cancel(textArea->Object());
        UiTweens::Alpha(*textArea, 0, kTextFadeTime);
    }
    // With a delay of 0 this comes after 0.5 seconds, whereas a normal uncovering takes 3.
    Tween::DelayedCall(Object(), delay + kTextFadeTime, [this] { HideComplete(); }).Unscaled();
}

void TransitionFade::FaderHideComplete() {
    Overlay::FaderHideComplete();
    const auto interaction = InteractionManager::Instance();
    interaction->mover->ChangeToAfter();
    // The queue may already have gone on to another fade.
    if (isShowing) return;
    interaction->spawner->IsTransitionFading = false;
    IsUsed = false;
}

}  // namespace game
