/*
 * Renders a sound's stems, scales them to the wanted loudness and judges the result. Master works
 * on the fresh render, while Bakery hands Measure the stems decoded from the written files, so
 * FindFault judges what the encoding left. Loudness and peak are taken from the sum, as the stems
 * play together.
 */
#include "Mastering.h"

#include <fmt/format.h>

#include "dsp/Measure.h"

namespace baker {
namespace {

/// Leaves room for an effect and the music to peak together.
constexpr float kPeakCeiling = -6;
constexpr float kClipping = -1;
constexpr float kLoudnessTolerance = 6;
constexpr float kAudibleSeam = 2;
constexpr float kLargestJump = 8;
constexpr double kEffectWindow = 0.2;
constexpr double kJumpWindow = 3;

Signal Sum(const Stems& stems) {
    Signal sum;
    for (const Signal& stem : stems) sum.Add(stem);
    return sum;
}

float Loudness(const Signal& signal, bool loops) {
    return loops ? AverageLoudness(signal) : LoudestMoment(signal, kEffectWindow);
}

}  // namespace

Stems Master(const Sound& sound, uint64_t seed, Orchestra& orchestra) {
    Stems stems;
    if (const auto* score = std::get_if<Score>(&sound.source)) {
        for (const Stem& stem : score->stems) stems.push_back(Render(*score, stem, seed++, orchestra));
    } else {
        stems.push_back(Render(std::get<Recipe>(sound.source), seed, orchestra));
    }
    const Signal sum = Sum(stems);
    // The smaller gain wins. Wanting -26 from a sum at -40 that peaks at -10 asks for +14, but the
    // ceiling allows only +4; the take ends at -36, which FindFault refuses as more than 6 away.
    const float gain = std::min(sound.loudness - Loudness(sum, sound.Loops()), kPeakCeiling - ToDecibels(sum.Peak()));
    // One gain for all keeps the balance between the stems.
    for (Signal& stem : stems) stem.Scale(FromDecibels(gain));
    return stems;
}

Measurements Measure(const Stems& stems, bool loops) {
    const Signal sum = Sum(stems);
    Measurements measured{sum.Seconds(), Loudness(sum, loops), ToDecibels(sum.Peak())};
    // An effect keeps jump and seam at 0, so the last two checks of FindFault pass it.
    if (loops) {
        measured.jump = LoudestMoment(sum, kJumpWindow) - measured.loudness;
        for (const Signal& stem : stems) measured.seam = std::max(measured.seam, SeamRoughness(stem));
    }
    return measured;
}

std::string FindFault(const Measurements& measured, float wantedLoudness) {
    if (measured.peak > kClipping) return fmt::format("clips, peaking at {:.1f} dB", measured.peak);
    // The negated comparison makes a loudness that is not a number fail too.
    if (!(std::abs(measured.loudness - wantedLoudness) <= kLoudnessTolerance)) {
        return fmt::format("reaches {:.1f} LUFS, not {}: it is silent, or too spiky to be that loud", measured.loudness,
                           wantedLoudness);
    }
    if (measured.jump > kLargestJump) return fmt::format("jumps {:.1f} dB above its average", measured.jump);
    if (measured.seam > kAudibleSeam)
        return fmt::format("clicks at its seam, {:.1f} times as rough as around it", measured.seam);
    return {};
}

}  // namespace baker
