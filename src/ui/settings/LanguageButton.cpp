/*
 * Ties a button to one language: Init labels it, and Set passes a press on to the settings menu.
 * RefreshState derives the look from two facts, whether the language is the current one and
 * whether the button is selected, so it has to run after either changes.
 */
#include "ui/settings/LanguageButton.h"

#include "core/localization/Language.h"
#include "engine/ui/Text.h"
#include "ui/settings/GeneralSettingsMenu.h"

namespace game {

REGISTER_COMPONENT(LanguageButton);

void LanguageButton::Describe(Type<LanguageButton>& type) {
    type.Base<Component>()
        .Field("generalSettingsMenu", &LanguageButton::generalSettingsMenu)
        .Field("ButtonText", &LanguageButton::ButtonText, Check::Required)
        .Field("ButtonBackground", &LanguageButton::ButtonBackground, Check::Required)
        .Field("DefaultColor", &LanguageButton::DefaultColor)
        .Field("SelectedColor", &LanguageButton::SelectedColor)
        .Field("selectObj", &LanguageButton::selectObj)
        .Method("Set", &LanguageButton::Set)
        .Method("Select", &LanguageButton::Select)
        .Method("Deselect", &LanguageButton::Deselect);
}

void LanguageButton::Init(LanguageCode lang) {
    language = lang;
    const std::string name = Language::GetLanguageName(lang);
    Object().SetName(name);
    ButtonText->SetContent(name);
    RefreshState();
}

bool LanguageButton::IsActiveLanguage() const {
    return language == Language::CurrentLanguage();
}

void LanguageButton::RefreshState() {
    // The text follows the current language and the background follows the selection. A current
    // but unselected button has SelectedColor text on a DefaultColor background; a selected one of
    // another language has the reverse.
    ButtonText->color = IsActiveLanguage() ? SelectedColor : DefaultColor;
    ButtonBackground->color = Selected ? SelectedColor : DefaultColor;
    ButtonBackground->Object().SetActive(IsActiveLanguage() || Selected);
}

void LanguageButton::Set() {
    generalSettingsMenu->SetLanguage(language);
    // Leaves the background in DefaultColor behind the text of what is now the current language.
    Selected = false;
    RefreshState();
}

void LanguageButton::SetSelected(bool selected) {
    if (selectObj) selectObj->SetActive(selected);
    Selected = selected;
    RefreshState();
}

}  // namespace game
