/*
 * Builds the text table of one language from a head file and the folder of topic files it names.
 * Load reads the head and fonts, AddTopic walks through the sections of a topic, and AddText
 * enters each text both in the ordered list and in the map that Find searches. Topics and texts
 * are each tried separately, so a faulty one is reported and the others still load.
 */
#include "core/localization/LocalizationData.h"

#include "engine/base/AssetChecks.h"
#include "engine/base/Assets.h"
#include "engine/text/Font.h"

namespace game {
namespace {

const std::string kFolder = "Localization/";

const Font* ReadFont(const Yaml& name) {
    const Font* font = Font::Find(name.AsString());
    if (!font) name.Fail("the font '" + name.AsString() + "' is not installed");
    return font;
}

}  // namespace

std::shared_ptr<LocalizationData> LocalizationData::Load(const std::string& fileName, AssetReport* report) {
    // Null stands for a missing file alone; problems in the topics still give a table.
    if (!Assets::Exists(kFolder + fileName)) return nullptr;
    const Yaml document = Assets::Load(kFolder + fileName);
    document.AllowKeys({"languageCode", "UIFont", "BalloonFont", "FancyFont", "topics"});

    auto data = std::make_shared<LocalizationData>();
    data->languageCode = Read(document, "languageCode", data->languageCode);
    data->UIFont = ReadFont(document["UIFont"]);
    data->BalloonFont = ReadFont(document["BalloonFont"]);
    data->FancyFont = ReadFont(document["FancyFont"]);

    AssetReport ownReport;
    // Problems go to the caller's report if there is one. Otherwise they collect in ownReport and
    // are logged below; with a caller's report that loop has nothing to do.
    AssetReport& problems = report ? *report : ownReport;
    for (const std::string& topic : Assets::List(kFolder + document["topics"].AsString())) {
        // Raw, because "for", "if" and "use" are fine names for a text.
        problems.Try([&] { data->AddTopic(Assets::LoadRaw(topic), problems); });
    }
    for (const std::string& problem : ownReport.Problems()) Log::Error("{}", problem);
    return data;
}

void LocalizationData::AddTopic(const Yaml& sections, AssetReport& report) {
    for (const Yaml::Entry& section : sections.Entries()) {
        for (const Yaml::Entry& entry : section.value.Entries()) {
            // The entry "resetting" in the section "Exhibition" becomes "Exhibition.resetting",
            // the key by which ExpoBuildBehaviour asks for it.
            report.Try([&] { AddText(section.key + "." + entry.key, entry.value); });
        }
    }
}

void LocalizationData::AddText(const std::string& key, const Yaml& text) {
    // The map spans all topics, so a key must be unique in the whole language, not just in its
    // file.
    if (_byKey.contains(key)) text.Fail(fmt::format("the text '{}' is also at {}", key, Where(key).ToString()));

    auto item = std::make_shared<LocalizationItem>();
    item->id = key;
    const Yaml* values = &text;
    if (text.IsMap()) {
        // In YAML an unquoted comma inside braces starts a new entry, so {Type: one, two} arrives
        // here with two.
        if (text.Entries().size() != 1) text.Fail("a typed text is {Type: text or list}; quote a text with a comma");
        item->textType = Read<TextType>(Yaml::Scalar(text.Entries()[0].key, text.Where()));
        values = &text.Entries()[0].value;
    }
    item->values = Read<std::vector<std::string>>(*values);
    // Language::Text reads the first value without asking, so each text needs at least one.
    if (item->values.empty()) text.Fail(fmt::format("the text '{}' is empty", key));

    // Both entries are made after the last check, so a rejected text leaves no trace in either.
    localizationItems.push_back(item);
    _byKey.emplace(key, Entry{item, text.Where()});
}

std::shared_ptr<LocalizationItem> LocalizationData::Find(const std::string& key) const {
    const auto found = _byKey.find(key);
    return found == _byKey.end() ? nullptr : found->second.item;
}

}  // namespace game
