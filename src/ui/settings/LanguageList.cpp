/*
 * Clones a button for each language and keeps the current language's button first among its
 * siblings.
 */
#include "ui/settings/LanguageList.h"

#include "core/localization/Language.h"
#include "ui/settings/LanguageButton.h"

namespace game {

REGISTER_COMPONENT(LanguageList);

void LanguageList::Describe(Type<LanguageList>& type) {
    type.Base<Component>();
}

void LanguageList::AddAllLanguages(const LanguageButton& prefab, SceneObject& container) {
    for (const LanguageCode language : Language::GetLanguages()) {
        auto& button = prefab.Object().Clone(&container).Require<LanguageButton>();
        button.Init(language);
        button.Object().SetActive(true);
        addLanguage(&button);
    }
}

void LanguageList::addLanguage(Ref<LanguageButton> button) {
    buttons.push_back(button);
    // The count is raised only afterwards, so here it is still the index of the button just added.
    if (button->IsActiveLanguage()) activeLanguage = nbLanguages;
    ++nbLanguages;
}

void LanguageList::UpdateButtonOrder() {
    if (buttons.empty()) return;
    // Moves one button to the front and those before it one place back: with activeLanguage 2, A B
    // C D becomes C A B D.
    std::rotate(buttons.begin(), buttons.begin() + activeLanguage, buttons.begin() + activeLanguage + 1);
    activeLanguage = 0;
    // Looked up afresh, as the language may have changed since the buttons were added.
    const auto current = std::ranges::find_if(buttons, [](const auto& button) { return button->IsActiveLanguage(); });
    if (current != buttons.end()) (*current)->Object().SetSiblingIndex(0);
}

}  // namespace game
