#pragma once

#include "Orchestra.h"
#include "dsp/Reverb.h"

#include <cstdint>
#include <optional>

namespace baker {

/// A value that passes through evenly spaced points over a layer's length. Empty means "not set".
using Contour = std::vector<float>;

/// A slow movement of loudness or pitch.
struct Wobble {
    float rate = 0;  ///< Hertz.
    float depth = 0;
};

/// One ingredient of a sound: a source or a group of layers, shaped, repeated and placed. The keys are explained in
/// docs/formats/sound.md.
struct Layer {
    enum class Source { Group, Noise, Crackle, Tone, Ring, Notes };
    enum class NoiseColor { White, Pink, Brown };
    enum class Wave { Sine, Triangle, Saw, Square, Pulse };

    Source source = Source::Group;
    std::vector<Layer> layers;
    NoiseColor color = NoiseColor::White;
    Contour frequency;  ///< A tone's pitch, a crackle's grains per second or a ring's partials.
    Wave wave = Wave::Sine;
    float rough = 0;
    Wobble vibrato;
    int program = 0;
    std::vector<Note> notes;

    float length = 0;
    float attack = 0;
    float decay = 0;
    Contour envelope;
    Wobble tremolo;
    Wobble wander;
    Contour lowpass;
    Contour highpass;
    Contour band;
    std::vector<float> body;
    std::optional<float> q;
    float width = 0;

    float at = 0;
    float gain = 0;
    float pan = 0;
    float pitch = 1;
    float stretch = 1;

    int count = 1;
    Contour every;
    float scatter = 0;
    float fade = 0;
    float rise = 1;
    float vary = 0;
    float spread = 0;
};

/// How one sound effect is made.
struct Recipe {
    Layer root;
    float loop = 0;  ///< Seconds; 0 for a sound that ends.
    Room room;
};

/// Cooks the recipe, at no particular loudness. Each seed gives another take.
Signal Render(const Recipe& recipe, uint64_t seed, Orchestra& orchestra);

}  // namespace baker
