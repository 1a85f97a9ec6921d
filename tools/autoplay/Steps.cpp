/*
 * Maps the first word of a line to the function that carries it out, with one vocabulary for verbs
 * and another for facts. Perform hands a verb its whole line; `expect` drops its own word and
 * polls Holds with what remains. Startup blocks fill both maps before a script is played, and a
 * word added twice keeps its later meaning.
 */
#include "Steps.h"

#include <cstdlib>

#include "Sight.h"
#include "engine/base/Strings.h"

namespace autoplay {
namespace {

template <class Meaning>
std::map<std::string, Meaning>& Vocabulary() {
    // Made on first use, so it is ready whichever file's startup block runs first. Each Meaning
    // has its own map.
    static std::map<std::string, Meaning> words;
    return words;
}

template <class Meaning>
const Meaning& MeaningOf(const std::string& word) {
    const auto& words = Vocabulary<Meaning>();
    if (const auto found = words.find(word); found != words.end()) return found->second;
    std::vector<std::string> known;
    for (const auto& entry : words) known.push_back(entry.first);
    throw std::runtime_error(UnknownName("word", word, known));
}

// Takes two words as fractions of the screen: 0.5 0.5 on 1920 by 1080 is (960, 540).
Vec2 ScreenPoint(const Step& step, size_t index) {
    return Vec2(step.Number(index), step.Number(index + 1)) * Screen::Size();
}

Key KeyNamed(const std::string& name) {
    if (name == "escape") return Key::Escape;
    if (name == "return") return Key::Return;
    if (name.size() != 1) throw std::runtime_error("unknown key " + name);
    // The character's code becomes the Key value unchanged, so upper and lower case differ.
    return Key(name[0]);
}

}  // namespace

void AddVerb(const std::string& word, Verb verb) {
    Vocabulary<Verb>()[word] = std::move(verb);
}
void AddFact(const std::string& word, Fact fact) {
    Vocabulary<Fact>()[word] = std::move(fact);
}
void Perform(Player& player, const Step& step) {
    MeaningOf<Verb>(step.Word(0))(player, step);
}
// Facts can nest: "not scene X" finds `not`, which calls this again with "scene X" and turns the
// answer round.
bool Holds(const Step& fact) {
    return MeaningOf<Fact>(fact.Word(0))(fact);
}

ON_STARTUP {
    AddVerb("wait", [](Player& player, const Step& step) { player.Wait(step.Number(1)); });
    AddVerb("crash", [](Player&, const Step&) { std::_Exit(0); });
    AddVerb("shot", [](Player& player, const Step& step) { player.Shot(step.Word(1)); });
    AddVerb("key", [](Player& player, const Step& step) { player.Hit(KeyNamed(step.Word(1))); });
    AddVerb("type", [](Player& player, const Step& step) {
        // Types a single word; anything after a space is ignored.
        for (const char letter : step.Word(1)) player.Hit(Key(letter));
    });
    AddVerb("click", [](Player& player, const Step& step) { player.Tap(ScreenPoint(step, 1)); });
    AddVerb("stroke",
            [](Player& player, const Step& step) { player.Drag(ScreenPoint(step, 1), ScreenPoint(step, 3)); });
    AddVerb("press", [](Player& player, const Step& step) {
        player.Tap(step.Rest(1), [&] { return Sight::PointOnNamed(step.Rest(1)); });
    });
    AddVerb("expect", [](Player& player, const Step& step) {
        const Step fact = step.Tail();
        player.WaitUntil(
            "it", [&] { return Holds(fact); }, fact.Word(0) == "scene" ? 10 * Player::kPatience : Player::kPatience);
    });
    AddFact("not", [](const Step& fact) { return !Holds(fact.Tail()); });
}

}  // namespace autoplay
