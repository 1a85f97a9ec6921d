#pragma once

#include "ui/buttons/IconButton.h"

namespace game {

/// Opens the pause menu; shown while the rule IsMenuButtonVisible holds.
class MenuButton : public IconButton {
public:
    static void Describe(Type<MenuButton>& type);

    void OnCreate() override;

private:
    void OnChangeVisible(bool visible);

    bool doTween = false;
};

}  // namespace game
