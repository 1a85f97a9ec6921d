#pragma once

#include "dsp/Signal.h"

namespace baker {

/// The K-weighted loudness of the whole signal, in LUFS (ungated).
float AverageLoudness(const Signal& signal);

/// The K-weighted loudness of the loudest `window` seconds, in LUFS.
float LoudestMoment(const Signal& signal, double window);

/// How sharply the wave bends where a loop's end meets its start, as a multiple of the sharpest bend in the moments
/// around. Up to about 1 the seam cannot be told from the rest; a click measures far more.
float SeamRoughness(const Signal& loop);

}  // namespace baker
