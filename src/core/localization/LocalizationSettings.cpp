/*
 * Describes the language settings, loads them from their asset and turns a language's name into
 * its code. Load returns the settings by value, filled under the names listed in the two Describe
 * functions; the entries of SupportedLanguages are described by the first of them.
 */
#include "core/localization/LocalizationSettings.h"

#include "engine/base/Assets.h"
#include "foundation/helpers/ExtString.h"

namespace game {

void LocalizedLanguage::Describe(Type<LocalizedLanguage>& type) {
    type.Field("LanguageCode", &LocalizedLanguage::LanguageCode)
        .Field("GoogleId", &LocalizedLanguage::GoogleId)
        .Field("ButtonName", &LocalizedLanguage::ButtonName)
        .Field("UIFont", &LocalizedLanguage::UIFont)
        .Field("BalloonFont", &LocalizedLanguage::BalloonFont)
        .Field("FancyFont", &LocalizedLanguage::FancyFont);
}

void LocalizationSettings::Describe(Type<LocalizationSettings>& type) {
    type.Field("useSystemLanguagePerDefault", &LocalizationSettings::useSystemLanguagePerDefault)
        .Field("defaultLangCode", &LocalizationSettings::defaultLangCode)
        .Field("localizationURL", &LocalizationSettings::localizationURL)
        .Field("SupportedLanguages", &LocalizationSettings::SupportedLanguages)
        .Field("AvailableLanguages", &LocalizationSettings::AvailableLanguages);
}

LocalizationSettings LocalizationSettings::Load() {
    return Read<LocalizationSettings>(Assets::Load("Localization/LocalizationSettings"));
}

LanguageCode LocalizationSettings::GetLanguageEnum(const std::string& text) {
    if (text.empty()) return LanguageCode::EN;
    // Only the given text is raised, so "en" becomes "EN" and matches, while an enumerator with a
    // lower-case letter in its name would not be found.
    const std::string name = ExtString::ToUpper(text);
    for (const Enumerator& code : Enumerators<LanguageCode>()) {
        if (code.name == name) return static_cast<LanguageCode>(code.value);
    }
    // The error shows the upper-cased name, not the text as given. Callers still get a usable code
    // and have no failure to handle.
    Log::Error("ERROR: There is no language: [{}]", name);
    return LanguageCode::EN;
}

}  // namespace game
