#pragma once

#include "world/input/InputGeneral.h"

namespace game {

class SwitchMenuInput;

/// The input of a console without a pointer. Nothing feeds it.
class InputConsole : public InputGeneral {
public:
    static void Describe(Type<InputConsole>& type) { type.Base<InputGeneral>(); }
};

/// The input of a console with an on-screen cursor. Nothing feeds it.
class InputSwitch : public InputGeneral {
public:
    static void Describe(Type<InputSwitch>& type);

    bool IsPointerOverUI() const override;

    Ref<SwitchMenuInput> menuInput;
    Ref<InteractableItem> itemBelowCursor;
    bool isInputBehaviourBelowCursor = false;
};

}  // namespace game
