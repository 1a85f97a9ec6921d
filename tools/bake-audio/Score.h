#pragma once

#include "Notation.h"
#include "Orchestra.h"
#include "dsp/Reverb.h"

#include <cstdint>

namespace baker {

/// What one instrument plays.
struct Voice {
    int program = 0;
    Phrase phrase;
    /// Breaks each chord up: each step names the chord's notes to strike, counted from 0 at the first.
    std::vector<std::vector<size_t>> pattern;
    double step = 1;  ///< Beats between the pattern's steps.
    int transpose = 0;
    int velocity = 56;
    double hold = 0;  ///< Beats that a note rings on past its end.
    double roll = 0;  ///< Seconds between the notes of a chord.
    bool swell = false;
    float gain = 0;
    float pan = 0;
    float lowpass = 0;
};

/// Voices that are baked into one file and fade in together.
struct Stem {
    std::vector<Voice> voices;
    std::pair<float, float> enters;  ///< The values of the parameter between which it fades in.
};

/// A loop of music. The keys are explained in docs/formats/sound.md.
struct Score {
    double tempo = 60;
    double beatsPerBar = 4;
    int bars = 0;
    double rubato = 0;  ///< How far the tempo gives way at the end of every fourth bar.
    Room room;
    std::vector<Stem> stems;

    double Seconds() const { return bars * beatsPerBar * 60 / tempo; }
};

/// Plays one stem, at a loudness that is right relative to the score's other stems.
Signal Render(const Score& score, const Stem& stem, uint64_t seed, Orchestra& orchestra);

}  // namespace baker
