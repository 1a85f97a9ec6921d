/*
 * Runs an act's title card as a chain of timed fades and zooms. Prepare sets the texts, colours
 * and starting alphas; Show then starts Play, which fades the card in, waits for the button, fades
 * out, optionally zooms back, removes the card and calls the callback. There are two openings: the
 * card starts over a covered tile that is later revealed, or it zooms out from the visible tile
 * first. zoomsFirstFromTile carries that choice from Prepare to the routines, so Prepare must come
 * before Show.
 */
#include "ui/acts/ActTitleUI.h"

#include "core/DataManager.h"
#include "core/audio/AudioManager.h"
#include "core/environment/EnvironmentManager.h"
#include "core/environment/EnvironmentObject.h"
#include "core/localization/Language.h"
#include "core/platform/PlatformManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/Easing.h"
#include "ui/UIManager.h"
#include "ui/overlays/Fader.h"
#include "world/WorldScaler.h"
#include "world/data/WorldDataHandler.h"
#include "world/navigation/NavigationManager.h"

namespace game {

namespace {

namespace Quadratic = Easing::Quadratic;

/// A card that zooms out first counts as shown for this last part of the zoom.
constexpr float kShownBeforeZoomEnds = 1;

/// The values of a card's text.
enum Line : size_t { kAct, kName, kDescription, kTimeline };

/// Calls `step` once a frame with the share of the time that has passed, the last time with 1.
template <class Step>
Routine Over(float seconds, Step step) {
    // Starts at one frame's time, so `step` never sees 0. With 0.5 seconds and frames of 0.2, it
    // gets 0.4, 0.8 and then 1. A duration of 0 skips the loop, and its division, and goes
    // straight to 1 without waiting a frame.
    for (float elapsed = Time::Delta(); elapsed < seconds; elapsed += Time::Delta()) {
        step(elapsed / seconds);
        co_await NextFrame();
    }
    step(1);
}

void SetAlphas(const std::vector<Ref<CanvasGroup>>& groups, float alpha) {
    for (const auto& group : groups) group->alpha = alpha;
}

}  // namespace

REGISTER_COMPONENT(ActTitleUI);

void ActTitleUI::Describe(Type<ActTitleUI>& type) {
    type.Base<Component>()
        .Field("underPostProcessingContainer", &ActTitleUI::underPostProcessingContainer, Check::Required)
        .Field("actText", &ActTitleUI::actText, Check::Required)
        .Field("actNameText", &ActTitleUI::actNameText, Check::Required)
        .Field("actTimelineText", &ActTitleUI::actTimelineText, Check::Required)
        .Field("PortraitDescriptionText", &ActTitleUI::PortraitDescriptionText, Check::Required)
        .Field("LandscapeDescriptionText", &ActTitleUI::LandscapeDescriptionText, Check::Required)
        .Field("SwitchDescriptionText", &ActTitleUI::SwitchDescriptionText)
        .Field("tileHider", &ActTitleUI::tileHider, Check::Required)
        .Field("backgroundColor", &ActTitleUI::backgroundColor)
        .Field("accentColor", &ActTitleUI::accentColor)
        .Field("titleGroup", &ActTitleUI::titleGroup)
        .Field("descriptionGroup", &ActTitleUI::descriptionGroup)
        .Field("foregroundContents", &ActTitleUI::foregroundContents, Check::Required)
        .Field("backgroundContents", &ActTitleUI::backgroundContents, Check::Required)
        .Field("worldScaler", &ActTitleUI::worldScaler, Check::Required)
        .Field("PortraitButton", &ActTitleUI::PortraitButton, Check::Required)
        .Field("LandscapeButton", &ActTitleUI::LandscapeButton, Check::Required)
        .Field("SwitchButton", &ActTitleUI::SwitchButton)
        .Field("timeToZoomOutTile", &ActTitleUI::timeToZoomOutTile)
        .Field("timeBeforeFadeInTitle", &ActTitleUI::timeBeforeFadeInTitle)
        .Field("timeToFadeInTitle", &ActTitleUI::timeToFadeInTitle)
        .Field("timeBeforeFadeInTile", &ActTitleUI::timeBeforeFadeInTile)
        .Field("timeToFadeInTile", &ActTitleUI::timeToFadeInTile)
        .Field("timeBeforeFadeInDescription", &ActTitleUI::timeBeforeFadeInDescription)
        .Field("timeToFadeInDescription", &ActTitleUI::timeToFadeInDescription)
        .Field("timeToFadeOut", &ActTitleUI::timeToFadeOut)
        .Field("timeBetweenForeAndBackgroundFadeOut", &ActTitleUI::timeBetweenForeAndBackgroundFadeOut)
        .Field("timeToZoomIn", &ActTitleUI::timeToZoomIn)
        .Method("PressButton", &ActTitleUI::PressButton);
}

void ActTitleUI::OnStart() {
    InstantHide();
}

void ActTitleUI::Prepare(CameraZoomSettings zoomSettings, bool useGradient, const std::string& textId,
                         bool zoomsFirst) {
    // InstantHide leaves both objects inactive, so they are switched on before anything is filled
    // in.
    Object().SetActive(true);
    underPostProcessingContainer->SetActive(true);
    SetActText(textId);
    // Kept so that UpdateText can write the same card again in another language.
    _currentTextId = textId;
    zoomsFirstFromTile = zoomsFirst;
    TakeWorldColors(useGradient);
    ShowPartsOfLayout();

    // Zooming first, the tile stays in view and the card's background starts invisible; otherwise
    // the cover starts opaque over the tile and the background is there at once.
    tileHider->SetCurrent(zoomsFirst ? 0 : 1);
    SetAlphas(titleGroup, 0);
    SetAlphas(descriptionGroup, 0);
    foregroundContents->alpha = 1;
    backgroundContents->alpha = zoomsFirst ? 0 : 1;

    if (zoomsFirst) {
        // Holds the player while the card does not yet count as shown. ZoomOutFromTile lets go
        // near its end, and Remove does so in any case.
        UIManager::Instance()->invisibleCutsceneIsPlaying = true;
    } else {
        worldScaler->SetZoom(zoomSettings);
        isInTitleScreen = true;
    }
}

void ActTitleUI::TakeWorldColors(bool useGradient) {
    const Color backdrop = EnvironmentManager::Instance()->currentEnvironment->backgroundColor;
    for (const auto& graphic : backgroundColor) {
        // Without the gradient these graphics are off, but they still take the colour.
        graphic->SetEnabled(useGradient);
        graphic->color = backdrop;
    }
    // The cover hides the tile by looking like the empty backdrop.
    tileHider->SetFaderColor(backdrop);

    const Color accent =
        DataManager::Instance()->worldDataHandler.GetUIAccentColor(NavigationManager::Instance()->CurrentWorld);
    for (const auto& graphic : accentColor) graphic->color = accent;
    LandscapeButton->hoverTint = accent;
}

// Every part is set either way, so nothing depends on what an earlier card left active. The Switch
// button is optional and stays off in both layouts.
void ActTitleUI::ShowPartsOfLayout() {
    const bool portrait = PlatformManager::IsPortrait();
    PortraitButton->Object().SetActive(portrait);
    PortraitDescriptionText->Object().SetActive(portrait);
    LandscapeButton->Object().SetActive(!portrait);
    LandscapeDescriptionText->Object().SetActive(!portrait);
    if (SwitchButton) SwitchButton->Object().SetActive(false);
}

void ActTitleUI::SetActText(const std::string& textId) {
    const auto item = Language::GetItemOrKey(textId);
    const auto write = [&](Ref<Text> text, Line line) {
        // An item with too few values blanks the remaining lines: with two values, the act and its
        // name are filled, and the description and timeline are emptied. An unset text is skipped.
        if (text) text->SetContent(line < item->values.size() ? item->values[line] : "");
    };
    write(actText, kAct);
    write(actNameText, kName);
    write(actTimelineText, kTimeline);
    // All the description texts are written, whichever one is visible, so ShowPartsOfLayout and
    // this can run in either order.
    for (const auto& text : {PortraitDescriptionText, LandscapeDescriptionText, SwitchDescriptionText})
        write(text, kDescription);
}

void ActTitleUI::UpdateText() {
    // SetActText falls back to the key for an unknown id; the test keeps the present text instead.
    if (Language::HasItem(_currentTextId)) SetActText(_currentTextId);
}

void ActTitleUI::Show(CameraZoomSettings zoomSettings, bool goBackToNormalZoom, Action onDone) {
    StartRoutine(Play(zoomSettings, goBackToNormalZoom, std::move(onDone)));
}

Routine ActTitleUI::Play(CameraZoomSettings zoomSettings, bool goBackToNormalZoom, Action onDone) {
    if (zoomsFirstFromTile) co_await ZoomOutFromTile(zoomSettings);
    co_await FadeIn();

    // Cleared here and not in Prepare, which is what discards presses made during the fade-in.
    pressedButton = false;
    while (!pressedButton) {
        // Repeated every frame, so the card's framing holds even if something else moves the zoom
        // during the wait.
        worldScaler->SetZoom(zoomSettings);
        co_await NextFrame();
    }

    co_await FadeOut();
    // When this is false, the world keeps the card's framing and the caller arranges the way back,
    // as ActStartTile does with the portrait monologue.
    if (goBackToNormalZoom) {
        co_await Over(timeToZoomIn, [&](float k) {
            worldScaler->SetZoom(
                CameraZoomSettings::Lerp(zoomSettings, CameraZoomSettings::DEFAULT, Quadratic::InOut(k)));
        });
    }
    // Comes before the callback, which therefore finds the card no longer shown and the player
    // released.
    Remove();
    if (onDone) onDone();
}

Routine ActTitleUI::ZoomOutFromTile(CameraZoomSettings zoomSettings) {
    // Starts from the zoom in force now, so the movement has no jump at its beginning.
    const CameraZoomSettings from = worldScaler->GetZoom();
    co_await Over(timeToZoomOutTile, [&](float k) {
        worldScaler->SetZoom(CameraZoomSettings::Lerp(from, zoomSettings, Quadratic::InOut(k)));
        // Compares the seconds left. In a zoom of 4 seconds, k = 0.5 leaves 2 and returns, while k
        // = 0.8 leaves 0.8 and marks the card as shown. A zoom shorter than one second does so
        // from its first step, and the final step with k = 1 always does.
        if ((1 - k) * timeToZoomOutTile >= kShownBeforeZoomEnds) return;
        isInTitleScreen = true;
        UIManager::Instance()->invisibleCutsceneIsPlaying = false;
    });
    // The background fades in only after the zoom is over, and borrows timeToFadeOut as its
    // duration.
    co_await Over(timeToFadeOut, [this](float k) { backgroundContents->alpha = Quadratic::InOut(k); });
}

Routine ActTitleUI::FadeIn() {
    co_await WaitSeconds(timeBeforeFadeInTitle);
    co_await Over(timeToFadeInTitle, [this](float k) { SetAlphas(titleGroup, Quadratic::In(k)); });
    // After a zoom from the tile the cover is already transparent, so both its pause and its fade
    // are left out.
    if (!zoomsFirstFromTile) {
        co_await WaitSeconds(timeBeforeFadeInTile);
        co_await Over(timeToFadeInTile, [this](float k) { tileHider->SetCurrent(1 - Quadratic::In(k)); });
    }
    co_await WaitSeconds(timeBeforeFadeInDescription);
    co_await Over(timeToFadeInDescription, [this](float k) { SetAlphas(descriptionGroup, Quadratic::In(k)); });
}

Routine ActTitleUI::FadeOut() {
    const float lag = timeBetweenForeAndBackgroundFadeOut;
    const float total = timeToFadeOut + lag;
    co_await Over(total, [&](float k) {
        foregroundContents->alpha = 1 - Quadratic::Out(InverseLerp(0, timeToFadeOut, k * total));
        backgroundContents->alpha = 1 - Quadratic::Out(InverseLerp(lag, total, k * total));
    });
}

// Only raises the flag; the waiting loop in Play sees it when it next resumes.
void ActTitleUI::PressButton() {
    AudioManager::Instance()->PlayButtonClick();
    pressedButton = true;
}

void ActTitleUI::InstantHide() {
    // Stopped first, so that Play cannot resume, set the zoom again or call its callback after the
    // card is gone.
    StopAllRoutines();
    Remove();
    worldScaler->SetZoom(CameraZoomSettings::DEFAULT);
}

// The common end of Play and InstantHide. It leaves the zoom alone, since InstantHide resets it
// and Play may have been told to keep it.
void ActTitleUI::Remove() {
    isInTitleScreen = false;
    // Whoever held the player for the card's sake relies on the card to let go.
    UIManager::Instance()->invisibleCutsceneIsPlaying = false;
    Object().SetActive(false);
    underPostProcessingContainer->SetActive(false);
}

}  // namespace game
