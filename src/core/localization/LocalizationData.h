#pragma once

#include "core/localization/LanguageCode.h"
#include "core/localization/LocalizationItem.h"
#include "foundation/Prelude.h"

namespace engine {
class Font;
}

namespace game {

/// The texts and fonts of one language, gathered from its topic files.
class LocalizationData {
public:
    /// Null when the asset is missing. A faulty text is left out and told to `report`, or else logged as an error.
    static std::shared_ptr<LocalizationData> Load(const std::string& fileName, AssetReport* report = nullptr);
    static std::string FileName(LanguageCode code) { return EnumName(code) + "_Translation"; }

    std::shared_ptr<LocalizationItem> Find(const std::string& key) const;
    /// Where a text that exists was written.
    SourceLocation Where(const std::string& key) const { return _byKey.at(key).where; }

    LanguageCode languageCode = LanguageCode::EN;
    std::vector<std::shared_ptr<LocalizationItem>> localizationItems;
    const Font* UIFont = nullptr;
    const Font* BalloonFont = nullptr;
    const Font* FancyFont = nullptr;

private:
    struct Entry {
        std::shared_ptr<LocalizationItem> item;
        SourceLocation where;
    };

    void AddTopic(const Yaml& sections, AssetReport& report);
    void AddText(const std::string& key, const Yaml& text);

    std::map<std::string, Entry> _byKey;
};

}  // namespace game
