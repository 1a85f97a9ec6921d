/*
 * Turns the YAML of one piece of music into a Score and stores it in the given Sound. The score's
 * tempo, beats and bars are read before its stems, since ReadVoice checks a voice's length against
 * them. ReadVoice gathers notes written in place or looked up by name, and ChangeKey then adapts
 * them to the whole score.
 */
#include <fmt/format.h>

#include <set>

#include "Reading.h"
#include "engine/base/Strings.h"

namespace baker {
namespace {

constexpr float kMusicLoudness = -25;
constexpr float kMusicRelease = 1.2f;
constexpr float kRubato = 0.07f;
constexpr Room kHall{0.5f, 2.6f};
constexpr int kOctave = 12;

/// "1 2+3 -": the first note, then the second and third together, then none.
std::vector<std::vector<size_t>> ReadPattern(const Yaml& text) {
    std::vector<std::vector<size_t>> pattern;
    for (const std::string& step : engine::Split(text.AsString(), ' ')) {
        pattern.emplace_back();
        // A rest keeps the empty step just added, so it still takes up its time in the pattern.
        if (step == "-") continue;
        for (const std::string& word : engine::Split(step, '+')) {
            // A word that is no number becomes 0 and fails just as 0 does. Notes count from 1 in
            // the file but from 0 in the pattern, so 2+3 is stored as 1 and 2.
            const int number = engine::ParseInt(word).value_or(0);
            if (number < 1) text.Fail("'" + step + "' is not a step such as 1, 2+3 or -");
            pattern.back().push_back(number - 1);
        }
    }
    return pattern;
}

Voice ReadVoice(const Yaml& node, const Score& score, const Definitions& definitions, Sound& sound) {
    node.AllowKeys({"instrument", "play", "pattern", "step", "transpose", "velocity", "hold", "roll", "swell", "gain",
                    "pan", "lowpass"});
    Voice voice;
    voice.program = ReadInstrument(node["instrument"]);
    for (const Yaml& item : node["play"].Items()) {
        // A space or colon marks notes written in place; an item with neither is looked up as a
        // name.
        const bool written = item.AsString().find_first_of(" :") != std::string::npos;
        AppendNotes(voice.phrase, written ? item : LookUp(item, definitions, sound), score.beatsPerBar);
    }
    // The slack allows for rounding in the division. With 4 beats to the bar, a score of 4 bars
    // needs 16 beats from the voice.
    if (const double bars = voice.phrase.beats / score.beatsPerBar; std::abs(bars - score.bars) > 1e-3) {
        node.Fail(fmt::format("the voice plays {} bars of {}", bars, score.bars));
    }
    if (node.Has("pattern")) voice.pattern = ReadPattern(node["pattern"]);
    voice.step = Number(node, "step", 1, 0.05f, 64);
    voice.transpose = static_cast<int>(Number(node, "transpose", 0, -48, 48));
    voice.velocity = static_cast<int>(Number(node, "velocity", static_cast<float>(voice.velocity), 1, 127));
    voice.hold = Number(node, "hold", 0, 0, 16);
    voice.roll = Number(node, "roll", 0, 0, 1);
    voice.swell = node.Has("swell") && node["swell"].AsBool();
    voice.gain = Number(node, "gain", 0, -60, 20);
    voice.pan = Number(node, "pan", 0, -1, 1);
    // The range binds only a value that is given, so the fallback may lie outside it: 0 leaves the
    // filter out.
    voice.lowpass = Number(node, "lowpass", 0, 100, 20000);
    return voice;
}

/// Applies the score's own `flatten` and `transpose` to a voice.
void ChangeKey(const Yaml& score, Voice& voice) {
    Phrase flats;
    if (score.Has("flatten")) AppendNotes(flats, score["flatten"], 0);
    std::set<int> flattened;
    for (const Chord& chord : flats.chords) {
        for (const int key : chord.keys) flattened.insert(key % kOctave);
    }
    for (Chord& chord : voice.phrase.chords) {
        // Comparing within the octave flattens a note at every height: with 71 listed, both 59 and
        // 71 drop by one. This acts on the keys as written, since transposition is added only when
        // the voice is performed.
        for (int& key : chord.keys) key -= flattened.contains(key % kOctave) ? 1 : 0;
    }
    voice.transpose += static_cast<int>(Number(score, "transpose", 0, -24, 24));
}

}  // namespace

void ReadScore(const Yaml& node, const Definitions& definitions, Sound& sound) {
    node.AllowKeys({"tempo", "beats", "bars", "transpose", "flatten", "rubato", "room", "release", "loudness",
                    "parameter", "stems"});
    Score score;
    score.tempo = Number(node, "tempo", 60, 20, 300);
    score.beatsPerBar = Number(node, "beats", 4, 1, 16);
    score.bars = static_cast<int>(Number(node, "bars", 4, 1, 256));
    score.rubato = Number(node, "rubato", kRubato, 0, 0.5f);
    score.room = ReadRoom(node, kHall);
    for (const Yaml& stemNode : node["stems"].Items()) {
        stemNode.AllowKeys({"enters", "voices"});
        if (stemNode.Has("enters") && !node.Has("parameter"))
            stemNode.Fail("a stem can enter only in a score with a parameter");
        Stem& stem = score.stems.emplace_back();
        stem.enters = Pair(stemNode, "enters", {0, 0}, 1);
        for (const Yaml& voice : stemNode["voices"].Items()) {
            ChangeKey(node, stem.voices.emplace_back(ReadVoice(voice, score, definitions, sound)));
        }
    }
    if (score.stems.empty()) node.Fail("a score needs a stem");
    if (node.Has("parameter")) sound.parameter = node["parameter"].AsString();
    sound.loudness = Number(node, "loudness", kMusicLoudness, -60, -16);
    sound.release = Number(node, "release", kMusicRelease, 0, 10);
    sound.source = std::move(score);
}

}  // namespace baker
