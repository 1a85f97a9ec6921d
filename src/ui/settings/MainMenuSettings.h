#pragma once

#include "ui/menu/BaseMenu.h"

namespace game {

class LanguageButton;
class LanguageList;

/// A plain page of language buttons in their given order.
class MainMenuSettings : public BaseMenu {
public:
    static void Describe(Type<MainMenuSettings>& type);

    void OnStart() override;

    Ref<LanguageButton> LanguageButtonPrefab;
    Ref<SceneObject> LanguageOptionsContainer;
    Ref<LanguageList> _languageList;
};

}  // namespace game
