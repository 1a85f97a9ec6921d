/*
 * Runs the opening and closing of a minigame as a chain of fades. Open and Close each raise the
 * cover and continue in a callback once it is opaque; the content, post-processing and balloon
 * camera are swapped from there. `isOpeningOrClosing` is set for the length of either chain and
 * keeps Close from starting in the middle of one.
 */
#include "minigames/FadeInMinigame.h"

#include "core/UtilityManager.h"
#include "core/platform/PlatformManager.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "engine/ui/Canvas.h"
#include "minigames/Minigames.h"
#include "ui/UIManager.h"
#include "ui/buttons/RegularButton.h"
#include "ui/overlays/Fader.h"

namespace game {

namespace {

constexpr float kFadeTime = 0.3f;

}  // namespace

REGISTER_COMPONENT(FadeInMinigame);

void FadeInMinigame::Describe(Type<FadeInMinigame>& type) {
    type.Base<Minigame>()
        .Field("frontCamera", &FadeInMinigame::frontCamera, Check::Required)
        .Field("closeButton", &FadeInMinigame::closeButton, Check::Required)
        .Field("container", &FadeInMinigame::container, Check::Required)
        .Field("PostProcessing", &FadeInMinigame::PostProcessing)
        .Field("PortraitOnlyModels", &FadeInMinigame::PortraitOnlyModels)
        .Field("LandscapeOnlyModels", &FadeInMinigame::LandscapeOnlyModels);
}

void FadeInMinigame::Initialize() {
    SetPostProcessing(false);
    if (PortraitOnlyModels) PortraitOnlyModels->SetActive(PlatformManager::IsPortrait());
    if (LandscapeOnlyModels) LandscapeOnlyModels->SetActive(!PlatformManager::IsPortrait());
}

void FadeInMinigame::Open() {
    aspectRatio = Screen::Aspect();
    fader->StopTween();
    container->SetActive(false);
    isOpeningOrClosing = true;
    // The object is activated before the fade starts, and the content stays hidden until the cover
    // is opaque.
    Object().SetActive(true);
    fader->tween(1, kFadeTime, Bind(this, &FadeInMinigame::OnFaderComplete));
}

void FadeInMinigame::OnFaderComplete() {
    SetPostProcessing(true);
    DrawBalloonsInFront();
    Reveal();
    AllowClosing();
}

void FadeInMinigame::Close() {
    if (isOpeningOrClosing) return;
    // Set before the fade begins, so a second request to close during the 0.3 seconds is dropped.
    // CloseComplete clears it.
    isOpeningOrClosing = true;
    fader->StopTween();
    fader->tween(1, kFadeTime, 0, Bind(this, &FadeInMinigame::OnFaderOutComplete), Ease::Linear,
                 /*isTimeUnscaled=*/true);
    SetCloseButtonShown(false);
}

void FadeInMinigame::OnFaderOutComplete() {
    SetPostProcessing(false);
    // The content goes while the cover hides it; the second fade then uncovers the world.
    container->SetActive(false);
    fader->tween(0, kFadeTime, 0, Bind(this, &FadeInMinigame::CloseComplete), Ease::Linear, /*isTimeUnscaled=*/true);
    // This flag falls at full cover, while `MinigameOpened` falls only in CloseComplete. For the
    // length of the second fade the minigame is no longer active but still counts as opened.
    Minigames::Instance()->MinigameActive = false;
}

void FadeInMinigame::CloseComplete() {
    // Undoes DrawBalloonsInFront by giving the balloons back to the interface camera before this
    // object is deactivated.
    UIManager::Instance()->BalloonsCanvas->SetWorldCamera(UtilityManager::Instance()->UICamera);
    Object().SetActive(false);
    isOpeningOrClosing = false;
    Minigames::Instance()->MinigameOpened = false;
}

void FadeInMinigame::SetPostProcessing(bool enabled) {
    if (PostProcessing) PostProcessing->SetEnabled(enabled);
}

void FadeInMinigame::DrawBalloonsInFront() {
    UIManager::Instance()->BalloonsCanvas->SetWorldCamera(frontCamera);
}

void FadeInMinigame::Reveal() {
    container->SetActive(true);
    fader->tween(0, kFadeTime);
    Minigames::Instance()->MinigameActive = true;
}

void FadeInMinigame::AllowClosing() {
    SetCloseButtonShown(true);
    isOpeningOrClosing = false;
}

void FadeInMinigame::SetCloseButtonShown(bool shown) {
    // A button already in the wanted state is left alone, so a repeated call does not restart its
    // animation.
    if (closeButton->isShowing == shown) return;
    closeButton->Cancel();
    shown ? closeButton->Show() : closeButton->Hide();
}

}  // namespace game
