/*
 * Registers the console's input components and lets InputSwitch tell when the cursor is over the
 * floating balloon.
 */
#include "world/input/InputConsole.h"

#include "items/balloons/FloatingBalloons.h"
#include "ui/UIManager.h"
#include "ui/layout/UICursor.h"
#include "world/InteractionManager.h"
#include "world/input/SwitchMenuInput.h"

namespace game {

REGISTER_COMPONENT(InputConsole);
REGISTER_COMPONENT(InputSwitch);

void InputSwitch::Describe(Type<InputSwitch>& type) {
    type.Base<InputGeneral>().Field("menuInput", &InputSwitch::menuInput);
}

// Tests the position of the game's own cursor object, and counts no other UI.
bool InputSwitch::IsPointerOverUI() const {
    return UIManager::Instance()->floatingBalloon->isOverBalloon(InteractionManager::Instance()->cursor->GetPosition());
}

}  // namespace game
