/*
 * Holds the current language and its texts in one shared state that the static methods work on.
 * Lookups go through Data, which by way of EnsureChosen loads the settings and picks a language on
 * first use. SwitchTo is where the language and its table change together, and it also stores the
 * choice for the next start. Tables stay in memory by file name along with their show counts,
 * until the shutdown handler empties the state.
 */
#include "core/localization/Language.h"

#include "core/localization/LocalizationData.h"
#include "core/localization/LocalizationSettings.h"
#include "core/platform/PlatformManager.h"
#include "engine/base/Assets.h"
#include "engine/scene/Frame.h"
#include "engine/storage/Preferences.h"
#include "foundation/helpers/Lists.h"

namespace game {
namespace {

constexpr const char* kLastLanguage = "LastLanguage";

struct State {
    std::optional<LocalizationSettings> settings;
    LanguageCode currentLanguage = LanguageCode::N;
    std::shared_ptr<LocalizationData> currentData;
    /// By file name. Kept, so that switching back and forth does not tell a story twice.
    std::map<std::string, std::shared_ptr<LocalizationData>> loaded;
} state;

void SwitchTo(LanguageCode code) {
    // This runs for an automatic choice too, so later starts find a stored language and no longer
    // ask the device.
    Preferences::SetString(kLastLanguage, EnumName(code));
    state.currentLanguage = code;
    // The result is null if the language has no file; lookups then log an error instead of finding
    // texts.
    state.currentData = Language::GetLocalizationData(LocalizationData::FileName(code));
}

/// The code itself, then the regions that may stand in for it.
std::vector<LanguageCode> Candidates(LanguageCode code) {
    using enum LanguageCode;
    // The order is the order of preference: for ZH, with only ZH_CN and ZH_TW available, ZH_CN is
    // chosen.
    switch (code) {
        case EN: return {EN, EN_GB, EN_US};
        case ZH: return {ZH, ZH_CN, ZH_TW};
        case PT: return {PT, PT_BR};
        default: return {code};
    }
}

const Font* FontOf(const LocalizationData* data, const Font* LocalizationData::*font) {
    if (data) return data->*font;
    Log::Error("The locatization data for this language does not exist!");
    return nullptr;
}

}  // namespace

ON_STARTUP {
    Frame::AddShutdown([] { state = {}; });
}

void Language::EnsureChosen() {
    if (state.settings) return;
    // The settings must be in place before ChooseLanguage runs, because that calls GetLanguages,
    // which comes back to EnsureChosen. The filled optional is what ends the recursion.
    state.settings = LocalizationSettings::Load();
    ChooseLanguage();
}

void Language::ChooseLanguage() {
    std::vector<LanguageCode> wanted;
    if (const std::string last = Preferences::GetString(kLastLanguage); !last.empty()) {
        // A stored language is the sole candidate. If it is no longer available, the default
        // follows, not the device's language.
        wanted = {LocalizationSettings::GetLanguageEnum(last)};
    } else if (state.settings->useSystemLanguagePerDefault) {
        wanted = Candidates(DeviceLanguage());
    }
    // Takes the first wanted code that is available, whatever its place in the available list. An
    // empty wish list leads to the default.
    const auto choice = std::ranges::find_first_of(wanted, GetLanguages());
    SwitchLanguage(choice != wanted.end() ? *choice
                                          : LocalizationSettings::GetLanguageEnum(state.settings->defaultLangCode));
}

LocalizationData* Language::Data() {
    EnsureChosen();
    return state.currentData.get();
}

std::shared_ptr<LocalizationItem> Language::GetItem(const std::string& key) {
    if (key.empty()) return nullptr;
    if (const LocalizationData* data = Data()) {
        // A text that says "click" has a twin for the touch layout, whose key ends in "Touch".
        if (PlatformManager::IsPortrait()) {
            if (auto touch = data->Find(key + "Touch")) return touch;
        }
        return data->Find(key);
    }
    Log::Error("The locatization data for this language: {}", key);
    return nullptr;
}

std::shared_ptr<LocalizationItem> Language::GetItemOrKey(const std::string& key) {
    if (auto item = GetItem(key)) return item;
    Log::Error("There is no text with the key \"{}\"", key);
    return std::make_shared<LocalizationItem>(LocalizationItem{.id = key, .values = {key}});
}

bool Language::HasItem(const std::string& key) {
    return Data() && Data()->Find(key);
}

std::vector<std::shared_ptr<LocalizationItem>> Language::GetItemsStartingWith(std::string_view prefix) {
    if (!Data()) return {};
    // This copies the list of pointers, so erasing from it leaves the table whole. The items
    // themselves are still shared with it.
    auto items = Data()->localizationItems;
    std::erase_if(items, [prefix](const auto& item) { return !item->id.starts_with(prefix); });
    return items;
}

void Language::ResetShowAmounts() {
    // Each language's table keeps its own counts, so the ones not in use now must be reset as
    // well.
    for (const auto& [fileName, data] : state.loaded) {
        for (const auto& item : data->localizationItems) item->showAmount = 0;
    }
}

bool Language::SwitchLanguage(LanguageCode code) {
    if (IsAvailableLanguage(code)) {
        SwitchTo(code);
        return true;
    }
    Log::Error("Could not switch from language {} to {}", EnumName(state.currentLanguage), EnumName(code));
    // After a failed switch a language already in use stays. Only when there is none yet, as when
    // the default is unavailable, does the first available one step in, and the result is still
    // false.
    if (state.currentLanguage != LanguageCode::N) return false;

    if (GetLanguages().empty()) {
        Log::Error("Please verify that you have the file: Resources/Localization/{}", EnumName(code));
    } else {
        SwitchTo(GetLanguages().front());
        Log::Error("Switched to {} instead", EnumName(state.currentLanguage));
    }
    return false;
}

LanguageCode Language::CurrentLanguage() {
    EnsureChosen();
    return state.currentLanguage;
}

const std::vector<LanguageCode>& Language::GetLanguages() {
    EnsureChosen();
    return state.settings->AvailableLanguages;
}

bool Language::IsAvailableLanguage(LanguageCode code) {
    return Contains(GetLanguages(), code);
}

bool Language::IsAvailableLanguage(const std::string& code) {
    return IsAvailableLanguage(LocalizationSettings::GetLanguageEnum(code));
}

std::string Language::GetLanguageName(LanguageCode code) {
    const int index = IndexOf(GetLanguages(), code);
    // The index comes from AvailableLanguages but is used in SupportedLanguages, so both must list
    // the same codes in the same order. CheckLanguages reports it when they differ.
    return index < 0 ? "Invalid Language" : state.settings->SupportedLanguages.at(index).ButtonName;
}

const Font* Language::GetUIFont() {
    return FontOf(Data(), &LocalizationData::UIFont);
}
const Font* Language::GetBalloonFont() {
    return FontOf(Data(), &LocalizationData::BalloonFont);
}
const Font* Language::GetFancyFont() {
    return FontOf(Data(), &LocalizationData::FancyFont);
}

std::shared_ptr<LocalizationData> Language::GetLocalizationData(const std::string& fileName) {
    if (state.loaded.contains(fileName)) return state.loaded[fileName];
    auto data = LocalizationData::Load(fileName);
    // A missing file is not remembered, so the next request looks for it again.
    if (data) state.loaded.emplace(fileName, data);
    return data;
}

Yaml Language::GetAsset(const std::string& name) {
    const std::string asset = "Localization/Assets/" + EnumName(CurrentLanguage()) + "/" + name;
    return Assets::Exists(asset) ? Assets::Load(asset) : Yaml();
}

void Language::SendSceneMessage(const std::string& methodName, const std::vector<AnyValue>& parameters) {
    if (parameters.size() > 1) Log::Error("We cannot pass more than one argument currently!");
    // With several parameters none is passed on, and the message still goes out without an
    // argument.
    const AnyValue argument = parameters.size() == 1 ? parameters.front() : AnyValue();

    // Inactive components are included: one that is switched off itself still gets the message if
    // its topmost parent is active.
    for (const Ref<Component>& component : Scenes::FindComponents<Component>(Inactive::Include)) {
        const SceneObject* root = &component->Object();
        while (root->Parent()) root = root->Parent();
        const MethodInfo* method = component->Info().FindMethod(methodName, argument.Type() != nullptr);
        if (!root->IsActive() || !method) continue;
        // A method without a parameter can be called in any case; one with a parameter needs an
        // argument of exactly that type and is otherwise passed over silently.
        if (!method->argument || method->argument == argument.Type())
            method->Call(component->Address(), argument.Data());
    }
}

}  // namespace game
