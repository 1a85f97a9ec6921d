/*
 * Translates language names from outside into codes by means of two fixed tables. Device names are
 * matched exactly as written, while store names are first put into upper case. DeviceLanguage
 * tries the device table and hands a name it does not find to LocalizationSettings.
 */
#include "core/localization/Language.h"
#include "core/localization/LocalizationSettings.h"
#include "engine/scene/Application.h"
#include "foundation/helpers/ExtString.h"

namespace game {
namespace {

using enum LanguageCode;
using Table = std::map<std::string, LanguageCode>;

const Table kDeviceLanguages = {
    {"Afrikaans", AF},  {"Arabic", AR},         {"Basque", EU},   {"Belarusian", BE}, {"Bulgarian", BG},
    {"Catalan", CA},    {"Chinese", ZH},        {"Czech", CS},    {"Danish", DA},     {"Dutch", NL},
    {"English", EN},    {"Estonian", ET},       {"Faroese", FO},  {"Finnish", FI},    {"French", FR},
    {"German", DE},     {"Greek", EL},          {"Hebrew", HE},   {"Hungarian", HU},  {"Icelandic", IS},
    {"Indonesian", ID}, {"Italian", IT},        {"Japanese", JA}, {"Korean", KO},     {"Latvian", LV},
    {"Lithuanian", LT}, {"Norwegian", NO},      {"Polish", PL},   {"Portuguese", PT}, {"Romanian", RO},
    {"Russian", RU},    {"Serbo-Croatian", SH}, {"Slovak", SK},   {"Slovenian", SL},  {"Spanish", ES},
    {"Swedish", SV},    {"Thai", TH},           {"Turkish", TR},  {"Ukrainian", UK},  {"Vietnamese", VI},
};

// The keys must be in upper case, since LanguageStringToCode raises the name before it searches.
// Regions and scripts fall together: "zh-Hant" and "zh-CN" both give ZH.
const Table kStoreLanguages = {
    {"EN-US", EN},  {"EN-GB", EN},   {"JA", JA},      {"IT", IT},    {"NL", NL},
    {"DE", DE},     {"FR", FR},      {"PT", PT},      {"RU", RU},    {"ES", ES},
    {"ES-419", ES}, {"ZH-HANS", ZH}, {"ZH-HANT", ZH}, {"ZH-CN", ZH}, {"KO", KO},
};

LanguageCode LookUp(const Table& table, const std::string& name, LanguageCode fallback) {
    return table.contains(name) ? table.at(name) : fallback;
}

}  // namespace

LanguageCode Language::LanguageNameToCode(const std::string& deviceLanguage) {
    return LookUp(kDeviceLanguages, deviceLanguage, N);
}

LanguageCode Language::LanguageStringToCode(const std::string& name) {
    return LookUp(kStoreLanguages, ExtString::ToUpper(name), EN);
}

LanguageCode Language::DeviceLanguage() {
    // A desktop names its language by its culture's two letters, which the table does not know.
    const std::string language = Application::SystemLanguage();
    const LanguageCode named = LanguageNameToCode(language);
    // "German" is in the table and gives DE at once, while "de" is not and goes on to
    // GetLanguageEnum. The name "iv" stops here and stays N, so ChooseLanguage finds no match for
    // it and takes the default.
    return named != N || language == "iv" ? named : LocalizationSettings::GetLanguageEnum(language);
}

}  // namespace game
