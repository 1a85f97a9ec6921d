/*
 * Fills the page with language buttons once, on start. Unlike GeneralSettingsMenu it does not call
 * UpdateButtonOrder, so the buttons stay as Language::GetLanguages lists them.
 */
#include "ui/settings/MainMenuSettings.h"

#include "ui/settings/LanguageButton.h"
#include "ui/settings/LanguageList.h"

namespace game {

REGISTER_COMPONENT(MainMenuSettings);

void MainMenuSettings::Describe(Type<MainMenuSettings>& type) {
    type.Base<BaseMenu>()
        .Field("LanguageButtonPrefab", &MainMenuSettings::LanguageButtonPrefab, Check::Required)
        .Field("LanguageOptionsContainer", &MainMenuSettings::LanguageOptionsContainer, Check::Required)
        .Field("_languageList", &MainMenuSettings::_languageList, Check::Required);
}

void MainMenuSettings::OnStart() {
    _languageList->AddAllLanguages(*LanguageButtonPrefab, *LanguageOptionsContainer);
}

}  // namespace game
