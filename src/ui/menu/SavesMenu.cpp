/*
 * Registers the saves page and exposes its controller, title and slot labels as fields for scene
 * data.
 */
#include "ui/menu/SavesMenu.h"

#include "engine/ui/Text.h"
#include "ui/menu/MainMenuController.h"

namespace game {

REGISTER_COMPONENT(SavesMenu);

void SavesMenu::Describe(Type<SavesMenu>& type) {
    type.Base<BaseMenu>()
        .Field("MenuController", &SavesMenu::MenuController)
        .Field("Title", &SavesMenu::Title)
        .Field("SaveNames", &SavesMenu::SaveNames);
}

}  // namespace game
