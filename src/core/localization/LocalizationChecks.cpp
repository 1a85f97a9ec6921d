/*
 * Registers two checks at startup: one for text keys, and one that compares the languages with
 * each other. The key check asks Language and so sees only the current language; CheckLanguages
 * loads every available language afresh, outside Language's store, and reports what differs
 * between them.
 */
#include "core/localization/Language.h"
#include "core/localization/LocalizationData.h"
#include "core/localization/LocalizationSettings.h"
#include "engine/base/AssetChecks.h"
#include "engine/base/Strings.h"

namespace game {
namespace {

std::string ProblemWithKey(const std::string& key) {
    // An empty result means that there is no problem.
    if (Language::HasItem(key)) return {};
    std::vector<std::string> keys;
    for (const auto& item : Language::GetItemsStartingWith("")) keys.push_back(item->id);
    return UnknownName("text", key, keys);
}

/// Saves count pages and showings, so a text must have the same shape in every language.
void CompareTexts(const LocalizationData& language, const LocalizationData& other, AssetReport& report) {
    const std::string otherName = EnumName(other.languageCode);
    // Looks in one direction only. A text that just the other language has comes to light when
    // CheckLanguages passes the pair the other way round; a difference in shape is therefore
    // reported from both sides.
    for (const auto& item : language.localizationItems) {
        const auto counterpart = other.Find(item->id);
        if (!counterpart) {
            report.Add(language.Where(item->id), fmt::format("the text '{}' is missing in {}", item->id, otherName));
        } else if (counterpart->textType != item->textType || counterpart->values.size() != item->values.size()) {
            report.Add(language.Where(item->id),
                       fmt::format("the text '{}' has another type or number of values in {}", item->id, otherName));
        }
    }
}

void CheckLanguages(AssetReport& report) {
    const SourceLocation settingsFile{"Localization/LocalizationSettings.yaml", 1};
    const auto settings = LocalizationSettings::Load();
    // Language::GetLanguageName uses a position in one list as an index into the other, so a
    // different order would give wrong names.
    if (!std::ranges::equal(settings.SupportedLanguages, settings.AvailableLanguages, {},
                            &LocalizedLanguage::LanguageCode)) {
        report.Add(settingsFile,
                   "SupportedLanguages and AvailableLanguages must list the same codes in the same order");
    }

    std::vector<std::shared_ptr<LocalizationData>> languages;
    for (const LanguageCode code : settings.AvailableLanguages) {
        // Handing over the report gathers the faults inside the texts as well. A language without
        // a file is reported and left out, and the rest are still compared.
        if (auto data = LocalizationData::Load(LocalizationData::FileName(code), &report)) {
            languages.push_back(std::move(data));
        } else {
            report.Add(settingsFile, "there is no " + LocalizationData::FileName(code));
        }
    }
    for (const auto& language : languages) {
        for (const auto& other : languages) {
            // Skips a language paired with itself; three languages make six comparisons.
            if (language != other) CompareTexts(*language, *other, report);
        }
    }
}

}  // namespace

ON_STARTUP {
    AssetChecks::SetValidator(Check::TextKey, ProblemWithKey);
    AssetChecks::Add(CheckLanguages);
}

}  // namespace game
