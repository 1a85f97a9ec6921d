#include "core/audio/AudioManager.h"
#include "core/platform/PlatformManager.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "items/viewer/ObjectViewer.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "items/zoom/ZoomDiscoveryManager.h"
#include "minigames/Minigame.h"
#include "minigames/Minigames.h"
#include "ui/UIManager.h"
#include "ui/credits/EndGameCredits.h"
#include "ui/menu/GameMenu.h"
#include "ui/menu/QuitOverlay.h"
#include "ui/settings/GeneralSettingsMenu.h"
#include "world/input/InputGeneral.h"

namespace game {
namespace {

Ref<Minigame> OpenMinigame() {
    const auto minigames = Minigames::RegisteredInstance();
    return minigames && minigames->MinigameOpened ? minigames->Current : nullptr;
}

}  // namespace

void InputGeneral::HandleBackButton() {
    UIManager& ui = *UIManager::Instance();
    if (ui.creditsScreen->IsPlaying()) return;

    GameMenu& menu = *ui.gameMenu;
    const bool portrait = PlatformManager::IsPortrait();
    if (menu.IsOpen) {
        menu.settingsMenu->IsShowing ? menu.settingsMenu->BackButtonClick() : menu.Close();
    } else if (const Ref<Minigame> minigame = OpenMinigame()) {
        minigame->BackButtonPressed(/*forceClose=*/false);
    } else if (ui.objectViewer->isShowing) {
        ui.objectViewer->Hide();
    } else if (portrait && ZoomDiscoveryManager::Instance()->IsOpen()) {
        ZoomDiscoveryManager::Instance()->SetVisible(false, /*instant=*/false);
    } else if (portrait && ui.PortraitZoomMenu->IsOpen()) {
        ui.PortraitZoomMenu->Close(/*useTween=*/true, nullptr);
    } else if (ui.TileMonologue()->isShowing) {
        ui.TileMonologue()->GrabAttention();
    } else {
        menu.Open();
    }
    AudioManager::Instance()->PlayButtonClick();
}

void InputGeneral::OnApplicationFocus(bool focused) {
    if (!focused || !IsActiveAndEnabled()) return;
    CancelDrag();
    const UIManager& ui = *UIManager::Instance();
    GameMenu& menu = *ui.gameMenu;
    if (menu.IsOpen || ui.creditsScreen->IsPlaying()) return;

    if (menu.QuitOverlay && menu.QuitOverlay->IsOpen) menu.SetQuitOverlay(false);
    if (const Ref<Minigame> minigame = OpenMinigame()) minigame->BackButtonPressed(/*forceClose=*/true);
    if (ui.objectViewer->isShowing) ui.objectViewer->Hide();
    menu.Open();
}

}  // namespace game
