/*
 * Reads and checks the single values that recipes and scores are built from. Numbers pass through
 * InRange, whether they come alone, in a list or as a pair, while words are matched against a list
 * of known names. The callers carry on after Fail as if the value were good, so they depend on it
 * to throw.
 */
#include "Reading.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace baker {
namespace {

constexpr float kLongestRoom = 10;

float InRange(const Yaml& node, std::string_view key, float least, float most) {
    const float value = node.AsFloat();
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(value >= least && value <= most)) node.Fail(fmt::format("'{}' must be from {} to {}", key, least, most));
    return value;
}

}  // namespace

float Number(const Yaml& map, std::string_view key, float fallback, float least, float most) {
    return map.Has(key) ? InRange(map[key], key, least, most) : fallback;
}

std::vector<float> Numbers(const Yaml& map, std::string_view key, float least, float most) {
    if (!map.Has(key)) return {};
    if (!map[key].IsList()) return {InRange(map[key], key, least, most)};
    std::vector<float> numbers;
    for (const Yaml& item : map[key].Items()) numbers.push_back(InRange(item, key, least, most));
    // An empty list is an error, so an empty result can only mean that the key is absent. Pair
    // relies on this to choose its fallback.
    if (numbers.empty()) map[key].Fail(fmt::format("'{}' needs a number", key));
    return numbers;
}

std::pair<float, float> Pair(const Yaml& map, std::string_view key, std::pair<float, float> fallback, float most) {
    const std::vector<float> numbers = Numbers(map, key, 0, most);
    if (numbers.empty()) return fallback;
    if (numbers.size() != 2) map[key].Fail(fmt::format("'{}' takes two numbers", key));
    return {numbers[0], numbers[1]};
}

Room ReadRoom(const Yaml& map, Room fallback) {
    const auto [wet, decay] = Pair(map, "room", {fallback.wet, fallback.decay}, kLongestRoom);
    // Without decay there is no reverb to mix in, so 0.5 and 0 become 0 and 0.
    return {decay > 0 ? wet : 0, decay};
}

size_t Choice(const Yaml& word, std::string_view what, const std::vector<std::string>& words) {
    const auto found = std::ranges::find(words, word.AsString());
    if (found == words.end()) word.Fail(engine::UnknownName(what, word.AsString(), words));
    return found - words.begin();
}

int ReadInstrument(const Yaml& name) {
    std::vector<std::string> names;
    // The names keep the order of Instruments(), so the index that Choice returns fits both lists.
    for (const Instrument& instrument : Instruments()) names.emplace_back(instrument.name);
    return Instruments()[Choice(name, "instrument", names)].program;
}

void AppendNotes(Phrase& phrase, const Yaml& text, double beatsPerBar) {
    try {
        phrase.Append(text.AsString(), beatsPerBar);
    } catch (const std::invalid_argument& failure) {
        text.Fail(failure.what());
    }
}

const Yaml& LookUp(const Yaml& name, const Definitions& definitions, Sound& sound) {
    const auto found = definitions.find(name.AsString());
    if (found == definitions.end()) {
        std::vector<std::string> names;
        for (const auto& entry : definitions) names.push_back(entry.first);
        name.Fail(engine::UnknownName("name", name.AsString(), names));
    }
    // Adding the definition's text makes an edit to it change the fingerprint of the sounds that
    // use it.
    sound.fingerprint += found->second.ToString();
    return found->second;
}

}  // namespace baker
