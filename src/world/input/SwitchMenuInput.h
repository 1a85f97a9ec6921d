#pragma once

#include "world/data/Coordinate.h"

namespace engine {
class Selectable;
}

namespace game {

class BaseButton;
class GeneralSettingsMenu;
class LanguageList;
class SoundControl;
class SplashScreens;

/// Walks a menu's controls with a gamepad.
class SwitchMenuInput : public Component {
public:
    static void Describe(Type<SwitchMenuInput>& type);

    void SetCurrentButton(Ref<Selectable> button) { Select(button); }
    void SetCurrentBaseButton(BaseButton& button);
    void Select(Ref<Selectable> selectable);
    /// Only up and down lead anywhere.
    void Select(Direction direction);

    void SetQuitAction(Action quit) { Quit = std::move(quit); }
    void SetCurrentSlider(Ref<SoundControl> slider) { currentSlider = slider; }
    void SetLanguageList(Ref<game::LanguageList> list) { LanguageList = list; }
    void SetBackButton() {}

    Ref<Selectable> currentButton;
    Ref<SoundControl> currentSlider;
    Ref<game::LanguageList> LanguageList;
    Ref<GeneralSettingsMenu> settingsMenu;
    Action Quit;
    bool pressing = false;
};

/// Marks the object through which a console's input would reach the interface; the toolkit's own handling serves.
class CustomInputModule : public Component {
public:
    static void Describe(Type<CustomInputModule>& type) { type.Base<Component>(); }
};

/// The main menu's gamepad input.
class SwitchMainMenuInput : public SwitchMenuInput {
public:
    static void Describe(Type<SwitchMainMenuInput>& type);

    Ref<CustomInputModule> inputModule;
    Ref<SplashScreens> splashScreens;
};

}  // namespace game
