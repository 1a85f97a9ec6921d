/*
 * Opens and closes the developer menu as a whole. Opening shows the fader and dismisses a
 * transition fade that is showing, while closing also shuts the game menu and whatever the listed
 * rows have opened.
 */
#include "devtools/SettingsMenu.h"

#include "ui/UIManager.h"
#include "ui/menu/GameMenu.h"
#include "ui/overlays/TransitionFade.h"

namespace game {

/// The rows must have started, and so stored their defaults, before the menu hides them.
constexpr int kAfterItsRows = -1;

REGISTER_COMPONENT(SettingsMenu);

void SettingsMenu::Describe(Type<SettingsMenu>& type) {
    type.Base<SettingsMenuItem>()
        .Priority(kAfterItsRows)
        .Field("fader", &SettingsMenu::fader, Check::Required)
        .Field("gameMenu", &SettingsMenu::gameMenu, Check::Required)
        .Field("items", &SettingsMenu::items);
}

void SettingsMenu::OnCreate() {
    SettingsManager::Instance()->IsActive = true;
}

void SettingsMenu::On() {
    SettingsMenuItem::On();
    fader->SetActive(true);
    if (const auto fade = UIManager::Instance()->transitionFade; fade->isShowing) fade->OverlayBackgroundClick();
}

void SettingsMenu::Off() {
    SettingsMenuItem::Off();
    if (gameMenu->IsOpen) gameMenu->Close();
    fader->SetActive(false);
    // Close rather than Off, so that each row keeps its check mark and stored toggle.
    for (const auto& item : items) item->Close();
}

}  // namespace game
