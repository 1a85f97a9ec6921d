/*
 * Fades a full-screen puzzle in and out and keeps the registry's flags in step with it.
 * MinigameActive goes up when the opening fade ends and stays up through the closing fade.
 * CloseComplete then clears it together with MinigameOpened, which Minigames::Open has set.
 */
#include "minigames/Minigame.h"

#include "minigames/Minigames.h"
#include "ui/overlays/Fader.h"

namespace game {

namespace {

constexpr float kOpenTime = 1;
constexpr float kCloseTime = 1.5f;
constexpr float kCloseDelay = 0.8f;

}  // namespace

REGISTER_COMPONENT(Minigame);

void Minigame::Describe(Type<Minigame>& type) {
    type.Base<Component>()
        .Field("fader", &Minigame::fader, Check::Required)
        .Field("tileId", &Minigame::tileId)
        .Field("itemId", &Minigame::itemId)
        .Method("Close", &Minigame::Close)
        .Method("ForceClose", &Minigame::ForceClose);
}

void Minigame::Open() {
    aspectRatio = Screen::Aspect();
    fader->SetCurrent(0);
    fader->tween(1, kOpenTime, Bind(this, &Minigame::OnFaderComplete));
    Object().SetActive(true);
}

void Minigame::OnFaderComplete() {
    Minigames::Instance()->MinigameActive = true;
}

// CloseComplete comes about 2.3 seconds after the call: 0.8 of delay, then 1.5 of fading. The
// tween runs on unscaled time, so a changed time scale does not stretch it.
void Minigame::Close() {
    Log::Info("close minigame");
    fader->tween(0, kCloseTime, kCloseDelay, Bind(this, &Minigame::CloseComplete), Ease::Linear,
                 /*isTimeUnscaled=*/true);
}

void Minigame::CloseComplete() {
    Object().SetActive(false);
    const auto registry = Minigames::Instance();
    registry->MinigameActive = false;
    registry->MinigameOpened = false;
}

}  // namespace game
