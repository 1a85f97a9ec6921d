#pragma once

#include "dsp/Signal.h"

namespace baker {

/// The space a sound is heard in.
struct Room {
    float wet = 0;       ///< The reverberation's level as a share of the dry sound's.
    float decay = 0.4f;  ///< Seconds to fall by 60 dB.
};

/// Adds the room's reverberation, lengthening the signal by its tail.
void ApplyReverb(Signal& signal, Room room);

}  // namespace baker
