#pragma once

#include "ui/menu/BaseMenu.h"

namespace game {

/// The first page of the main menu; offers Continue only when there is a game to continue.
class MainMenu : public BaseMenu {
public:
    static void Describe(Type<MainMenu>& type);

    void Show() override;
    bool ContinueButtonVisable() const;

    bool IsDemo = false;
    Ref<Button> ContinueButton;
    Ref<SceneObject> LoadGameButton;

private:
    int saveFileCount = 0;
};

}  // namespace game
