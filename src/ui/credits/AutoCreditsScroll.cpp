/*
 * Runs the credits as one routine: the background fades in, then the content, then the content
 * scrolls until its end marker leaves the view and the menu scene loads. Update runs beside that
 * routine and shares _actualScrollSpeed with it, so a press or release changes the speed of a roll
 * already under way.
 */
#include "ui/credits/AutoCreditsScroll.h"

#include "core/SceneNames.h"
#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "ui/UIManager.h"

namespace game {

constexpr float kHurryFactor = 5;

REGISTER_COMPONENT(AutoCreditsScroll);

void AutoCreditsScroll::Describe(Type<AutoCreditsScroll>& type) {
    type.Base<Component>()
        .Field("ScrollSpeed", &AutoCreditsScroll::ScrollSpeed)
        .Field("TimeFadingIn", &AutoCreditsScroll::TimeFadingIn)
        .Field("TimeBeforeScrolling", &AutoCreditsScroll::TimeBeforeScrolling)
        .Field("BackgroundImage", &AutoCreditsScroll::BackgroundImage, Check::Required)
        .Field("CreditsEndMarker", &AutoCreditsScroll::CreditsEndMarker, Check::Required);
}

void AutoCreditsScroll::OnCreate() {
    BackgroundImage->SetAlpha(0);
    Object().Require<CanvasGroup>().alpha = 0;
    _actualScrollSpeed = ScrollSpeed;
}

void AutoCreditsScroll::Update() {
    // With the default ScrollSpeed of 80, holding the pointer scrolls at 400 units a second.
    if (Input::WasPressed()) _actualScrollSpeed = ScrollSpeed * kHurryFactor;
    if (Input::WasReleased()) _actualScrollSpeed = ScrollSpeed;
}

void AutoCreditsScroll::StartCredits() {
    StartRoutine(Roll());
}

Routine AutoCreditsScroll::Roll() {
    IsPlaying = true;
    UiTweens::Alpha(*BackgroundImage, 1, TimeFadingIn);
    // The tween is not awaited itself; waiting for its length keeps the two fades one after the
    // other. With the default times the scroll starts after 1.5 + 1.5 + 3 = 6 seconds.
    co_await WaitSeconds(TimeFadingIn);
    UiTweens::Alpha(Object().Require<CanvasGroup>(), 1, TimeFadingIn);
    co_await WaitSeconds(TimeFadingIn + TimeBeforeScrolling);

    RectTransform& content = RectTransform::Of(Object());
    // Viewport height runs from 0 at the bottom to 1 at the top. Starting from 0 makes the content
    // move at least once before the marker is measured.
    for (float markerHeight = 0; markerHeight < 1;) {
        content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(0, _actualScrollSpeed * Time::Delta()));
        markerHeight =
            UtilityManager::Instance()->UICamera->WorldToViewportPoint(CreditsEndMarker->Object().Position()).y;
        co_await NextFrame();
    }

    IsPlaying = false;
    UIManager::Instance()->cutsceneIsPlaying = false;
    AudioManager::Instance()->StopMusic();
    Scenes::Load(kMenuScene);
}

}  // namespace game
