#pragma once

#include "core/localization/LanguageCode.h"
#include "foundation/Prelude.h"

namespace game {

/// How one language presents itself.
struct LocalizedLanguage {
    static void Describe(Type<LocalizedLanguage>& type);

    game::LanguageCode LanguageCode = game::LanguageCode::N;
    int GoogleId = 0;
    /// Its name in the list of languages.
    std::string ButtonName;
    std::string UIFont;
    std::string BalloonFont;
    std::string FancyFont;
};

/// The languages on offer.
struct LocalizationSettings {
    static void Describe(Type<LocalizationSettings>& type);
    static LocalizationSettings Load();
    /// The code of that name in either case. An empty text gives EN; so does an unknown one, with an error.
    static LanguageCode GetLanguageEnum(const std::string& text);

    bool useSystemLanguagePerDefault = false;
    std::string defaultLangCode;
    std::string localizationURL;
    /// Parallel to the available languages.
    std::vector<LocalizedLanguage> SupportedLanguages;
    std::vector<LanguageCode> AvailableLanguages;
};

}  // namespace game
