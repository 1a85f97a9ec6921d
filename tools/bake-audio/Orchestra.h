#pragma once

#include "dsp/Signal.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace baker {

struct Note {
    double start = 0;  ///< Seconds.
    double length = 0;
    int key = 60;  ///< 60 is middle C.
    int velocity = 64;
};

struct Instrument {
    std::string_view name;
    int program;  ///< General MIDI, counted from 0.
};

std::span<const Instrument> Instruments();

/// Plays notes on the sampled instruments of a sound font. One thread at a time.
class Orchestra {
public:
    explicit Orchestra(std::string soundFont);
    ~Orchestra();

    /// The dry sound of the notes, with their release. `swell` lets each note rise and fall as under a bow.
    Signal Play(int program, std::span<const Note> notes, bool swell = false);

private:
    struct Synth;

    std::string soundFont_;
    std::unique_ptr<Synth> synth_;  ///< Loaded on first use: most bakes need none.
};

}  // namespace baker
