/*
 * Plays one stem of a score as a seamless loop. Perform turns a voice's chords into timed notes
 * with small human irregularities, and the orchestra sounds them. Render then balances the voices,
 * adds the room and folds what rings past the end back to the start.
 */
#include "Score.h"

#include "dsp/Dice.h"
#include "dsp/Filter.h"
#include "dsp/Measure.h"

namespace baker {
namespace {

constexpr double kBarsPerBreath = 4;
constexpr double kLeadIn = 0.06;  // Keeps the first attack off the seam.
constexpr double kTimingSlack = 0.009;
constexpr float kVelocitySlack = 3;
constexpr double kPhraseArch = 7;
constexpr int kOffbeatSoftening = 6;
constexpr double kBalanceWindow = 6;
constexpr float kMusicRumbleCut = 40;

/// How far through its four-bar phrase a beat is, from 0 to 1.
double PhraseProgress(const Score& score, double beat) {
    const double phrases = beat / (kBarsPerBreath * score.beatsPerBar);
    return phrases - std::floor(phrases);
}

/// The tempo presses on in the middle of a phrase and gives the time back towards its end.
double ToSeconds(const Score& score, double beat) {
    const double phraseBeats = kBarsPerBreath * score.beatsPerBar;
    const double progress = PhraseProgress(score, beat);
    // The shift is 0 at both ends of a phrase, so rubato never changes the loop's length. With a
    // rubato of 0.07 and 16 beats, the middle comes about 0.13 beats early.
    const double shift = score.rubato * phraseBeats * (std::pow(progress, 5) - progress) / 4;
    return kLeadIn + (beat + shift) * 60 / score.tempo;
}

std::vector<Note> Perform(const Score& score, const Voice& voice, Dice& dice) {
    std::vector<Note> notes;
    const auto strike = [&](int key, double beat, double end, int accent, double late) {
        const double start = ToSeconds(score, beat) + late + kTimingSlack * dice.Signed();
        // Adds from -3.5 at the edges of a phrase to 3.5 in its middle.
        const double arch = kPhraseArch * (std::sin(kPi * PhraseProgress(score, beat)) - 0.5);
        const auto velocity = static_cast<int>(voice.velocity + accent + arch + kVelocitySlack * dice.Signed());
        notes.push_back({start, std::max(ToSeconds(score, end + voice.hold) - start, 0.02), key + voice.transpose,
                         std::clamp(velocity, 1, 127)});
    };
    for (const Chord& chord : voice.phrase.chords) {
        const double end = chord.beat + chord.beats;
        for (size_t i = 0; voice.pattern.empty() && i < chord.keys.size(); ++i) {
            strike(chord.keys[i], chord.beat, end, chord.accent, voice.roll * static_cast<double>(i));
        }
        double beat = chord.beat;
        // The pattern starts afresh with each chord, and its notes ring to the chord's end, not
        // just to the next step. The margin stops rounding from adding a step there.
        for (size_t i = 0; !voice.pattern.empty() && beat < end - 1e-6; ++i, beat += voice.step) {
            for (const size_t index : voice.pattern[i % voice.pattern.size()]) {
                // A pattern may name more notes than a chord has; the surplus is skipped.
                if (index < chord.keys.size()) {
                    strike(chord.keys[index], beat, end, chord.accent - (i > 0 ? kOffbeatSoftening : 0), 0);
                }
            }
        }
    }
    return notes;
}

}  // namespace

Signal Render(const Score& score, const Stem& stem, uint64_t seed, Orchestra& orchestra) {
    Dice dice(seed);
    Signal mix;
    for (const Voice& voice : stem.voices) {
        Signal played = orchestra.Play(voice.program, Perform(score, voice, dice), voice.swell);
        if (voice.lowpass > 0) {
            ApplyFilter(played, Filter(Filter::Mode::Lowpass, voice.lowpass));
        }
        // Each voice is measured after its filter and levelled, so `gain` alone sets the balance.
        mix.Add(played, 0, FromDecibels(voice.gain - LoudestMoment(played, kBalanceWindow)), voice.pan);
    }
    ApplyFilter(mix, Filter(Filter::Mode::Highpass, kMusicRumbleCut));
    ApplyReverb(mix, score.room);
    mix.Wrap(Frames(score.Seconds()));
    return mix;
}

}  // namespace baker
