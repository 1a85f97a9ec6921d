#pragma once

#include "devtools/SettingsMenuItem.h"

namespace game {

class GameMenu;

/// The root of the developer menu, which opens over the pause menu.
class SettingsMenu : public SettingsMenuItem {
public:
    static void Describe(Type<SettingsMenu>& type);

    void OnCreate() override;

    void On() override;
    /// Also closes the pause menu.
    void Off() override;

    Ref<SceneObject> fader;
    Ref<GameMenu> gameMenu;
    /// The rows that close with the menu.
    std::vector<Ref<SettingsMenuItem>> items;
};

}  // namespace game
