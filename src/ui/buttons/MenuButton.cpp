/*
 * Shows and hides the menu button as its visibility rule changes.
 */
#include "ui/buttons/MenuButton.h"

#include "world/rules/PossibleInteractionManager.h"

namespace game {

REGISTER_COMPONENT(MenuButton);

void MenuButton::Describe(Type<MenuButton>& type) {
    type.Base<IconButton>();
}

void MenuButton::OnCreate() {
    IconButton::OnCreate();
    PossibleInteractionManager::Instance()->IsMenuButtonVisible.Follow(this, &MenuButton::OnChangeVisible);
    // Set after Follow, so any call made during subscription would skip the tween, while later
    // changes use it.
    doTween = true;
}

void MenuButton::OnChangeVisible(bool visible) {
    if (visible) {
        Show(doTween, 0.0f);
    } else {
        Hide(doTween, 0.0f);
    }
}

}  // namespace game
