/*
 * Parses note text into chords placed by beat. Append takes one word at a time with NextWord,
 * strips accents, then the length, then the brackets, and reads the names left with ReadKey. The
 * running total of beats places each chord and is checked at bar lines, so a second Append carries
 * on where the first ended.
 */
#include "Notation.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace baker {
namespace {

constexpr std::string_view kBlanks = " \t\n";
constexpr int kAccent = 9;

/// Takes the next word off `text`; a bracketed chord is one word.
std::string_view NextWord(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For a chord the search for a blank starts at its closing bracket, so the blanks inside do
    // not split it and a suffix such as :3 stays attached.
    const size_t end = text.find_first_of(kBlanks, text.starts_with('[') ? text.find(']') : 0);
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(word.size());
    return word;
}

int ReadKey(std::string_view name) {
    // The position in this string is the semitone above C, with blanks for the black keys: E is 4,
    // F is 5 and B is 11.
    constexpr std::string_view kSemitones = "C D EF G A B";
    const size_t semitone = kSemitones.find(name.front());
    const std::string_view accidental = name.size() > 1 ? name.substr(1, name.size() - 2) : "?";
    const int octave = name.back() - '0';
    if (semitone == std::string_view::npos || octave < 0 || octave > 8 ||
        !(accidental.empty() || accidental == "#" || accidental == "b")) {
        throw std::invalid_argument(fmt::format("'{}' is not a note such as C4, F#5 or Bb3", name));
    }
    // C4 gives 12 * 5 + 0 = 60, and Bb3 gives 48 + 11 - 1 = 58.
    return 12 * (octave + 1) + static_cast<int>(semitone) + (accidental == "#") - (accidental == "b");
}

double ReadBeats(std::string_view text) {
    double beats = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), beats);
    if (error != std::errc() || end != text.end() || !(beats > 0 && beats < 10000)) {
        throw std::invalid_argument(fmt::format("'{}' is not a number of beats", text));
    }
    return beats;
}

}  // namespace

void Phrase::Append(std::string_view text, double beatsPerBar) {
    // Kept from word to word: in A4:2 G4 both notes last 2 beats.
    double length = 1;
    int bar = 0;
    for (std::string_view word = NextWord(text); !word.empty(); word = NextWord(text)) {
        if (word == "|") {
            ++bar;
            // The remainder is taken from the nearest multiple, so rounding to either side passes:
            // 3.9999 beats in a bar of 4 gives -0.0001.
            if (beatsPerBar > 0 && std::abs(std::remainder(beats, beatsPerBar)) > 1e-3) {
                throw std::invalid_argument(fmt::format("bar {} does not have {} beats", bar, beatsPerBar));
            }
            continue;
        }
        Chord chord;
        for (; word.ends_with('!') || word.ends_with('?'); word.remove_suffix(1)) {
            chord.accent += word.ends_with('!') ? kAccent : -kAccent;
        }
        if (const size_t colon = word.find(':'); colon != std::string_view::npos) {
            length = ReadBeats(word.substr(colon + 1));
            word = word.substr(0, colon);
        }
        if (word.starts_with('[') && word.ends_with(']')) {
            word = word.substr(1, word.size() - 2);
        }
        // A lone - ends the loop without keys, which makes a rest that still takes up its length.
        for (std::string_view name = NextWord(word); !name.empty() && name != "-"; name = NextWord(word)) {
            chord.keys.push_back(ReadKey(name));
        }
        chord.beat = beats;
        chord.beats = length;
        chords.push_back(std::move(chord));
        beats += length;
    }
}

}  // namespace baker
