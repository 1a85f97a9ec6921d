/*
 * Holds a puzzle back while a balloon speaks. ShowBalloon listens to the balloon, hides the close
 * button and blocks input; the hide event leads through OnTileMonologueEvent to
 * OnTileMonologueClose, which lifts the block and allows closing. ForceClose takes a shorter way
 * that does not wait for that event.
 */
#include "minigames/NarratedMinigame.h"

#include "core/localization/Language.h"
#include "engine/render/Camera.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "ui/UIManager.h"

namespace game {

void NarratedMinigame::Describe(Type<NarratedMinigame>& type) {
    type.Base<FadeInMinigame>();
}

void NarratedMinigame::BackButtonPressed(bool forceClose) {
    if (!forceClose && IsBalloonShowing()) return tileMonologue->GrabAttention();
    ForceClose();
}

void NarratedMinigame::ForceClose() {
    // DismissBalloon stops listening before it hides the balloon, so OnTileMonologueClose will not
    // run. Its two steps are therefore done here by hand.
    if (IsBalloonShowing()) {
        SetInputBlocked(false);
        AllowClosing();
        DismissBalloon();
    }
    Close();
}

void NarratedMinigame::OnTileMonologueEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    // ShowBalloon adds the listener at each call, so it is taken off here before an override of
    // OnTileMonologueClose can show another balloon.
    StopListeningToBalloon();
    OnTileMonologueClose();
}

void NarratedMinigame::OnTileMonologueClose() {
    SetInputBlocked(false);
    AllowClosing();
}

void NarratedMinigame::RevealWithIntro(const std::string& textKey) {
    DrawBalloonsInFront();
    // The exchange runs only for a key with text, so an empty key does not use up the one intro.
    if (!textKey.empty() && !std::exchange(_hasSeenMonologue, true)) {
        ShowBalloon(textKey);
    } else {
        OnTileMonologueClose();
    }
    Reveal();
}

void NarratedMinigame::ShowBalloon(const std::string& textKey, float zoomTime) {
    UIManager& ui = *UIManager::Instance();
    ui.TileMonologue()->SetNextOverrideZoomTime(zoomTime);
    tileMonologue = ui.ShowTileMonologue(Language::GetItemOrKey(textKey), /*preventShowHideEvent=*/true, frontCamera);
    tileMonologue->HandleEvent.Add(this, &NarratedMinigame::OnTileMonologueEvent);
    SetCloseButtonShown(false);
    SetInputBlocked(true);
}

bool NarratedMinigame::IsBalloonShowing() const {
    return tileMonologue && tileMonologue->isShowing;
}

void NarratedMinigame::DismissBalloon() {
    // The balloon takes longer to hide than the puzzle to close, and must not wake a closed puzzle.
    StopListeningToBalloon();
    if (!IsBalloonShowing()) return;
    // A balloon that is still coming in ignores a plain Hide.
    tileMonologue->IsShowHideReady ? tileMonologue->Hide() : tileMonologue->ForceHide(/*withTween=*/true, 0);
}

void NarratedMinigame::StopListeningToBalloon() {
    if (tileMonologue) tileMonologue->HandleEvent.Remove(this, &NarratedMinigame::OnTileMonologueEvent);
}

}  // namespace game
