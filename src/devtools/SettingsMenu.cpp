#include "devtools/SettingsMenu.h"

#include "ui/UIManager.h"
#include "ui/menu/GameMenu.h"

namespace game {

REGISTER_COMPONENT(SettingsMenu);

void SettingsMenu::Describe(Type<SettingsMenu>& type) {
    type.Base<Component>().Field("panel", &SettingsMenu::panel, Check::Required).Method("Off", &SettingsMenu::Off);
}

void SettingsMenu::Off() {
    panel->SetActive(false);
    if (const Ref<GameMenu> menu = UIManager::Instance()->gameMenu; menu->IsOpen) menu->Close();
}

}  // namespace game
