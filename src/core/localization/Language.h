#pragma once

#include "core/localization/LanguageCode.h"
#include "core/localization/LocalizationItem.h"
#include "foundation/Prelude.h"

namespace engine {
class Font;
}

namespace game {

class LocalizationData;

/// Looks texts up in the current language. The first use picks that: the player's last, the device's, or the default.
class Language {
public:
    /// Null for an empty or unknown key.
    static std::shared_ptr<LocalizationItem> GetItem(const std::string& key);
    /// Never null: a missing text is logged as an error and its key stands in, so that whatever waits for it goes on.
    static std::shared_ptr<LocalizationItem> GetItemOrKey(const std::string& key);
    /// The first value of GetItemOrKey.
    static std::string Text(const std::string& key) { return GetItemOrKey(key)->values.at(0); }
    static bool HasItem(const std::string& key);
    static std::vector<std::shared_ptr<LocalizationItem>> GetItemsStartingWith(std::string_view prefix);
    /// Forgets how often each text was shown, for another game.
    static void ResetShowAmounts();

    /// Texts on screen stay as they are until they are filled again.
    static bool SwitchLanguage(LanguageCode code);
    static LanguageCode CurrentLanguage();
    static const std::vector<LanguageCode>& GetLanguages();
    static bool IsAvailableLanguage(LanguageCode code);
    static bool IsAvailableLanguage(const std::string& code);
    static std::string GetLanguageName(LanguageCode code);

    /// Null, with an error, while no language is loaded.
    static const Font* GetUIFont();
    static const Font* GetBalloonFont();
    static const Font* GetFancyFont();

    static std::shared_ptr<LocalizationData> GetLocalizationData(const std::string& fileName);
    /// The current language's version of an asset; null when it has none.
    static Yaml GetAsset(const std::string& name);

    /// From a language's English name; N for one that is not known.
    static LanguageCode LanguageNameToCode(const std::string& deviceLanguage);
    /// From a store's name for a language; EN for one that is not known.
    static LanguageCode LanguageStringToCode(const std::string& name);

    /// Calls the described method of that name on every component under an active root that has it.
    static void SendSceneMessage(const std::string& methodName, const std::vector<AnyValue>& parameters = {});

private:
    static void ChooseLanguage();
    static LanguageCode DeviceLanguage();
    static LocalizationData* Data();
    static void EnsureChosen();
};

}  // namespace game
