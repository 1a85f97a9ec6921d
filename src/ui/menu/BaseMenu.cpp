/*
 * Shows or hides a menu page by switching its scene object on or off, and keeps IsShowing in step
 * so that others can ask whether it is up.
 */
#include "ui/menu/BaseMenu.h"

#include "engine/ui/Button.h"

namespace game {

REGISTER_COMPONENT(BaseMenu);

void BaseMenu::Describe(Type<BaseMenu>& type) {
    type.Base<Component>()
        .Field("backbutton", &BaseMenu::backbutton)
        .Field("defaultSelectBtn", &BaseMenu::defaultSelectBtn)
        .Method("Show", &BaseMenu::Show)
        .Method("Hide", &BaseMenu::Hide);
}

void BaseMenu::Show() {
    IsShowing = true;
    Object().SetActive(true);
}

void BaseMenu::Hide() {
    IsShowing = false;
    Object().SetActive(false);
}

}  // namespace game
