#pragma once

#include "foundation/Prelude.h"

namespace game {

class LanguageButton;

/// The language buttons of a page.
class LanguageList : public Component {
public:
    static void Describe(Type<LanguageList>& type);

    /// Adds a copy of `prefab` under `container` for every language on offer.
    void AddAllLanguages(const LanguageButton& prefab, SceneObject& container);
    void addLanguage(Ref<LanguageButton> button);
    /// Puts the current language at the head of the visible list.
    void UpdateButtonOrder();

    std::vector<Ref<LanguageButton>> buttons;
    int nbLanguages = 0;
    int activeLanguage = 0;
};

}  // namespace game
