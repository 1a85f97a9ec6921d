#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// A page of a menu.
class BaseMenu : public Component {
public:
    static void Describe(Type<BaseMenu>& type);

    virtual void Show();
    virtual void Hide();

    Ref<Button> backbutton;
    Ref<Button> defaultSelectBtn;
    bool IsShowing = false;
};

}  // namespace game
