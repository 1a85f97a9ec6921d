/*
 * Keeps one selected control for a menu and moves the selection up or down to the neighbour that
 * the control itself finds. Every path ends in the Select that takes a control, which is where
 * currentButton changes.
 */
#include "world/input/SwitchMenuInput.h"

#include "engine/ui/Button.h"
#include "ui/buttons/BaseButton.h"
#include "ui/menu/SplashScreens.h"
#include "ui/settings/GeneralSettingsMenu.h"

namespace game {

REGISTER_COMPONENT(SwitchMenuInput);
REGISTER_COMPONENT(SwitchMainMenuInput);
REGISTER_COMPONENT(CustomInputModule);

void SwitchMenuInput::Describe(Type<SwitchMenuInput>& type) {
    type.Base<Component>()
        .Field("currentButton", &SwitchMenuInput::currentButton)
        .Field("settingsMenu", &SwitchMenuInput::settingsMenu);
}

void SwitchMenuInput::SetCurrentBaseButton(BaseButton& button) {
    Select(button.button);
    button.Select();
}

void SwitchMenuInput::Select(Ref<Selectable> selectable) {
    // A null control is ignored, so a step up from a control with nothing above it leaves the
    // selection where it was.
    if (!selectable) return;
    currentButton = selectable;
    selectable->Select();
}

void SwitchMenuInput::Select(Direction direction) {
    if (!currentButton) return;
    if (direction == Direction::Up) Select(currentButton->FindSelectableOnUp());
    if (direction == Direction::Down) Select(currentButton->FindSelectableOnDown());
}

void SwitchMainMenuInput::Describe(Type<SwitchMainMenuInput>& type) {
    type.Base<SwitchMenuInput>()
        .Field("inputModule", &SwitchMainMenuInput::inputModule)
        .Field("splashScreens", &SwitchMainMenuInput::splashScreens);
}

}  // namespace game
