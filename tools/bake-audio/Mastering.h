#pragma once

#include "SoundLibrary.h"

namespace baker {

/// The stems of one take.
using Stems = std::vector<Signal>;

/// What a take measures with all its stems playing.
struct Measurements {
    double seconds = 0;
    float loudness = 0;
    float peak = 0;  ///< Decibels below full scale.
    float jump = 0;  ///< How far a loop's loudest three seconds stand above its average.
    float seam = 0;  ///< See SeamRoughness; the worst of the stems.
};

/// Renders a take and brings it to the sound's loudness, as far as its peaks allow.
Stems Master(const Sound& sound, uint64_t seed, Orchestra& orchestra);
Measurements Measure(const Stems& stems, bool loops);
/// Why the take cannot go into the game; empty when it can.
std::string FindFault(const Measurements& measured, float wantedLoudness);

}  // namespace baker
