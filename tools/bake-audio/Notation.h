#pragma once

#include <string_view>
#include <vector>

namespace baker {

/// Notes that begin together; none for a rest.
struct Chord {
    double beat = 0;
    double beats = 1;
    std::vector<int> keys;
    int accent = 0;  ///< Added to the velocity.
};

/// A line of music, as read from text such as "A4:2 G4:1 | [D3 A3 F#4]:3 | -:3".
struct Phrase {
    std::vector<Chord> chords;
    double beats = 0;

    /// Reads `text` onto the end. With `beatsPerBar`, each bar line must fall on a bar. Throws std::invalid_argument.
    void Append(std::string_view text, double beatsPerBar = 0);
};

}  // namespace baker
