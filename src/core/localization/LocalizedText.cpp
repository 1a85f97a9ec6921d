/*
 * Looks up a key through Language, doubles the size written in the text and puts the result, with
 * the language's UI font, on the Text of the same object. OnEnable runs this with keyValue, and
 * LocalizeText is also registered by name.
 */
#include "core/localization/LocalizedText.h"

#include "core/localization/Language.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

std::string DoubleSizes(std::string text) {
    constexpr std::string_view kTag = "<size=";
    const size_t tag = text.find(kTag);
    const size_t close = text.find('>', tag);
    // Without a tag, the search for the bracket starts at npos and finds nothing either, so this
    // one test covers a missing tag and an unclosed one.
    if (close == std::string::npos) return text;
    const auto size = ParseInt(text.substr(tag + kTag.size(), close - tag - kTag.size()));
    if (!size) return text;

    const std::string digits = std::to_string(*size);
    // Widened before multiplying, so that a large size cannot overflow an int.
    const std::string doubled = std::to_string(int64_t{*size} * 2);
    // The search goes on behind the inserted number. A size of 0 doubles to 0 and would otherwise
    // be found again without end. With size 30, a later "30 coins" becomes "60 coins" too.
    for (size_t at = text.find(digits); at != std::string::npos; at = text.find(digits, at + doubled.size())) {
        text.replace(at, digits.size(), doubled);
    }
    return text;
}

}  // namespace

REGISTER_COMPONENT(LocalizedText);

void LocalizedText::Describe(Type<LocalizedText>& type) {
    type.Base<Component>()
        .Field("keyValue", &LocalizedText::keyValue, Check::TextKey | Check::Required)
        .Shorthand("keyValue")
        .Method("LocalizeText", &LocalizedText::LocalizeText);
}

void LocalizedText::LocalizeText(const std::string& key) {
    if (key.empty())
        return Log::Error("Please set the KeyValue that should be used for this Text ({})", Object().Name());
    Text& text = Object().Require<Text>();
    // Set before the lookup, so an unknown key still changes the font, while the old content
    // stays.
    if (const Font* font = Language::GetUIFont()) text.SetFont(*font);
    const auto item = Language::GetItem(key);
    if (!item) return Log::Info("{}", key);
    // Only the first value is shown, whatever the item's textType.
    text.SetContent(DoubleSizes(item->values.at(0)));
}

}  // namespace game
