/*
 * Plays the pages that fit the screen's orientation, in list order. An outer routine walks the
 * list, and for each page starts and awaits an inner one that tints the background, fades the
 * logos in, holds them and fades them out. Skip stops only the inner routine, so the outer one
 * goes on to the next page, and leaves a flag that makes that page start without the tint.
 */
#include "ui/menu/SplashScreens.h"

#include "core/platform/PlatformManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {

constexpr const char* kTimesPlayed = "TimesPlayed";

// BOTH passes in either orientation; a portrait screen refuses only LANDSCAPE, any other only
// PORTRAIT.
bool FitsLayout(SplashScreenType type) {
    return type != (PlatformManager::IsPortrait() ? SplashScreenType::LANDSCAPE : SplashScreenType::PORTRAIT);
}

}  // namespace

void CustomSplashScreen::Describe(engine::Type<CustomSplashScreen>& type) {
    type.Field("Type", &CustomSplashScreen::Type)
        .Field("BackgroundColor", &CustomSplashScreen::BackgroundColor)
        .Field("Parent", &CustomSplashScreen::Parent, Check::Required)
        .Field("Graphics", &CustomSplashScreen::Graphics);
}

REGISTER_COMPONENT(SplashScreens);

void SplashScreens::Describe(Type<SplashScreens>& type) {
    type.Base<Component>()
        .Field("Background", &SplashScreens::Background, Check::Required)
        .Field("Scenery", &SplashScreens::Scenery)
        .Field("Screens", &SplashScreens::Screens)
        .Field("TimeChangingColor", &SplashScreens::TimeChangingColor)
        .Field("TimeFadingLogos", &SplashScreens::TimeFadingLogos)
        .Field("TimeShowingLogos", &SplashScreens::TimeShowingLogos)
        .Method("Skip", &SplashScreens::Skip);
}

void SplashScreens::OnCreate() {
    ResetSplashScreens();
    SetBackgroundColor(Color::Black());
}

void SplashScreens::Update() {
    // The stored count rises only after the last page of a run, so presses during the very first
    // run do nothing.
    if (Input::WasPressed() && Preferences::GetInt(kTimesPlayed) > 0) Skip();
}

void SplashScreens::ResetSplashScreens() {
    Background->Object().SetActive(false);
    for (const CustomSplashScreen& page : Screens) {
        for (const auto& graphic : page.Graphics) graphic->SetAlpha(0);
        page.Parent->SetActive(false);
    }
}

void SplashScreens::SetGraphicAlphas(float alpha) {
    for (const auto& graphic : _activeSplash.Graphics) graphic->SetAlpha(alpha);
}

void SplashScreens::SetBackgroundColor(Color color) {
    Background->color = color;
}

void SplashScreens::Play(Action callback) {
    isActive = true;
    _activeCallback = std::move(callback);
    StartRoutine(SplashRoutine());
}

void SplashScreens::ShowScenery(bool shown) {
    if (Scenery) Scenery->SetActive(shown);
}

Routine SplashScreens::SplashRoutine() {
    ShowScenery(false);
    // With the default times this is 3 + 1 = 4 seconds, when the logos of an unskipped first page
    // are fully in and begin their hold.
    Delay(TimeChangingColor + TimeFadingLogos, [this] { ShowScenery(true); });
    Application::SetCursor(CursorShape::Hidden);
    Background->Object().SetActive(true);
    for (const CustomSplashScreen& page : Screens) {
        if (!FitsLayout(page.Type)) continue;
        // The inner routine, SetGraphicAlphas and Skip all work on this copy, so it has to be set
        // before the routine starts.
        _activeSplash = page;
        page.Parent->SetActive(true);
        _currentSplashLoop = StartRoutine(SingleSplashRoutine(_skippedSplashLoop));
        co_await _currentSplashLoop;
        page.Parent->SetActive(false);
    }

    // Covers runs that end before the delayed call above, for instance when no page fits or each
    // one was skipped quickly.
    ShowScenery(true);
    UiTweens::Tint(*Background, Color::Clear(), TimeChangingColor).Ease(Ease::InOutQuad).OnComplete([this] {
        Background->Object().SetActive(false);
    });
    Preferences::Increment(kTimesPlayed);
    Application::SetCursor(CursorShape::Arrow);
    // isActive is still true while the callback runs.
    if (_activeCallback) _activeCallback();
    isActive = false;
}

Routine SplashScreens::SingleSplashRoutine(bool skipBackground) {
    // A skip can leave the background partway between two colours, so the next page sets its own
    // outright and starts its logos at once.
    if (skipBackground) {
        SetBackgroundColor(_activeSplash.BackgroundColor);
    } else {
        UiTweens::Tint(*Background, _activeSplash.BackgroundColor, TimeChangingColor).Ease(Ease::InQuad);
        co_await WaitSeconds(TimeChangingColor);
    }

    const auto setAlphas = Bind(this, &SplashScreens::SetGraphicAlphas);
    Tween::Value(_activeSplash.Parent, 0.0f, 1.0f, TimeFadingLogos, setAlphas).Ease(Ease::OutQuad);
    co_await WaitSeconds(TimeFadingLogos + TimeShowingLogos);
    const Tween fadeOut =
        Tween::Value(_activeSplash.Parent, 1.0f, 0.0f, TimeFadingLogos, setAlphas).Ease(Ease::InOutQuad);
    // The caller switches the page off as soon as this routine ends, so it waits for the fade
    // itself to finish.
    co_await WaitUntil([fadeOut] { return !fadeOut.IsRunning(); });
    // Reached only by a page that plays to its end; a stopped routine leaves the flag as Skip set
    // it.
    _skippedSplashLoop = false;
}

void SplashScreens::Skip() {
    if (!_currentSplashLoop.IsRunning()) return;
    _currentSplashLoop.Stop();
    // The tweens run apart from the routine and need their own cancelling. A surviving logo fade
    // would go on writing through _activeSplash, and so into the logos of the next page.
    Tween::Cancel(Background->Object());
    Tween::Cancel(_activeSplash.Parent);
    SetGraphicAlphas(0);
    _skippedSplashLoop = true;
}

}  // namespace game
