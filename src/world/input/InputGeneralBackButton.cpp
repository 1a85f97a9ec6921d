/*
 * Handles the keys and the return of focus. The back key deals with one layer per press, trying
 * them in a fixed order from the settings down to the tile monologue, and opens the game menu when
 * none is showing. Regaining focus instead clears several layers at once and ends in the open
 * menu. The developer code is matched letter by letter across frames, with cheatindex as its
 * progress.
 */
#include <cctype>

#include "core/audio/AudioManager.h"
#include "core/platform/PlatformManager.h"
#include "devtools/SettingsMenu.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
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

constexpr std::string_view kDefaultDeveloperCode = "candle";

bool WasTyped(char letter) {
    // std::tolower is undefined for negative values, hence the cast to unsigned char. The second
    // cast relies on Key numbering letters by their lower-case characters.
    return Input::WasPressed(static_cast<Key>(std::tolower(static_cast<unsigned char>(letter))));
}

}  // namespace

void InputGeneral::HandleKeys() {
    if (Input::WasPressed(Key::Escape)) HandleBackButton();
    // Frames without a key press must not reach the check, as they would count as a wrong letter
    // and reset the progress.
    if (Input::AnyKeyPressed()) CheckCheatcodes();
}

void InputGeneral::CheckCheatcodes() {
    const std::string_view chosen = engine::Settings::Current().developerCode;
    const std::string_view toggleDevMenuCheat = chosen.empty() ? kDefaultDeveloperCode : chosen;
    // A wrong key starts over, and may itself be the first of the code.
    if (!WasTyped(toggleDevMenuCheat.at(cheatindex))) cheatindex = 0;
    // The index advances only on a match. After "ca", typing "c" again sets it to 0 above and to 1
    // here, while "x" leaves it at 0.
    if (!WasTyped(toggleDevMenuCheat[cheatindex]) || ++cheatindex < toggleDevMenuCheat.size()) return;
    cheatindex = 0;
    UIManager::Instance()->gameMenu->ToggleDevelopMenuEnabled();
}

void InputGeneral::HandleBackButton() {
    UIManager& ui = *UIManager::Instance();
    if (ui.creditsScreen->IsPlaying()) return;

    GameMenu& menu = *ui.gameMenu;
    const bool portrait = PlatformManager::IsPortrait();
    if (ui.settingsMenu && ui.settingsMenu->isOpen) {
        ui.settingsMenu->Off();
    } else if (menu.IsOpen) {
        menu.settingsMenu->IsShowing ? menu.settingsMenu->BackButtonClick() : menu.Close();
    } else if (const Ref<Minigame> minigame = Minigames::Opened()) {
        minigame->BackButtonPressed(/*forceClose=*/false);
    } else if (ui.objectViewer->isShowing) {
        ui.objectViewer->Hide();
    } else if (portrait && ZoomDiscoveryManager::Instance()->IsOpen()) {
        ZoomDiscoveryManager::Instance()->SetVisible(false, /*instant=*/false);
    } else if (portrait && ui.PortraitZoomMenu->IsOpen()) {
        ui.PortraitZoomMenu->Close(/*useTween=*/true, nullptr);
    } else if (ui.TileMonologue()->isShowing) {
        // The monologue is not closed by the back key; it draws attention to itself, and the menu
        // stays shut.
        ui.TileMonologue()->GrabAttention();
    } else {
        menu.Open();
    }
    AudioManager::Instance()->PlayButtonClick();
}

void InputGeneral::OnApplicationFocus(bool focused) {
    if (!focused || !IsActiveAndEnabled()) return;
    // Done before the menu and credits are looked at, so that a held item is let go in those cases
    // too.
    CancelDrag();
    const UIManager& ui = *UIManager::Instance();
    GameMenu& menu = *ui.gameMenu;
    if (menu.IsOpen || ui.creditsScreen->IsPlaying()) return;

    if (menu.QuitOverlay && menu.QuitOverlay->IsOpen) menu.SetQuitOverlay(false);
    if (menu.SneakPeekOverlay && menu.SneakPeekOverlay->IsOpen) menu.SetSneakPeekOverlay(false);
    if (const Ref<Minigame> minigame = Minigames::Opened()) minigame->BackButtonPressed(/*forceClose=*/true);
    if (ui.objectViewer->isShowing) ui.objectViewer->Hide();
    menu.Open();
}

}  // namespace game
