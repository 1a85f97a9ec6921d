/*
 * Adds a room's tail to a signal. The dry sound is first lengthened to make space for the tail,
 * then summed to mono, cut of rumble and smeared by the diffusers before it enters sixteen delay
 * lines. In every frame the lines' oldest samples are damped, sent to left or right, weakened,
 * mixed with one another and pushed back in with the new input. The finished tail is scaled
 * against the dry sound's energy and added to it.
 */
#include "dsp/Reverb.h"

#include "dsp/Filter.h"

#include <array>
#include <numeric>

namespace baker {
namespace {

constexpr size_t kLines = 16;
// Lengths at full size, about 23 to 95 ms. They differ so that the echoes of the lines don't keep
// falling together.
constexpr std::array<float, kLines> kLineFrames = {1031, 1153, 1297, 1447, 1601, 1777, 1949, 2131,
                                                   2339, 2557, 2789, 3037, 3301, 3583, 3889, 4211};
constexpr std::array<size_t, 4> kDiffuserFrames = {113, 167, 283, 389};
constexpr float kDiffusion = 0.62f;
constexpr float kHallDecay = 2.5f;
constexpr float kTrebleKept = 0.62f;
constexpr float kRumbleCut = 160;

// A ring buffer of fixed length, which must be at least one frame. Oldest has to be read before
// Push, which overwrites that very slot.
class Delay {
public:
    explicit Delay(size_t frames) : samples_(frames) {}

    float Oldest() const { return samples_[next_]; }
    void Push(float sample) {
        samples_[next_] = sample;
        next_ = next_ + 1 == samples_.size() ? 0 : next_ + 1;
    }

private:
    std::vector<float> samples_;
    size_t next_ = 0;
};

/// Mixes every line into every other without changing the total energy.
void Hadamard(std::array<float, kLines>& values) {
    // Sums and differences of pairs 1, 2, 4 and then 8 apart, which needs kLines to be a power of
    // two. A lone 1 ends up as plus or minus 0.25 in all sixteen places, whose squares still add
    // up to 1.
    for (size_t span = 1; span < kLines; span *= 2) {
        for (size_t start = 0; start < kLines; start += 2 * span) {
            for (size_t i = start; i < start + span; ++i) {
                const float sum = values[i] + values[i + span];
                values[i + span] = values[i] - values[i + span];
                values[i] = sum;
            }
        }
    }
    for (float& value : values) {
        value /= std::sqrt(static_cast<float>(kLines));
    }
}

double Energy(const Signal& signal) {
    return std::inner_product(signal.left.begin(), signal.left.end(), signal.left.begin(), 0.0) +
           std::inner_product(signal.right.begin(), signal.right.end(), signal.right.begin(), 0.0);
}

/// A feedback delay network behind a chain of all-pass diffusers.
Signal Reverberate(const Signal& dry, float decay) {
    // Shorter decays get shorter lines: 2.5 s gives full size and 0.4 s gives 0.4. The limits take
    // hold below about 0.16 s and above 3.6 s.
    const float size = std::clamp(std::sqrt(decay / kHallDecay), 0.25f, 1.2f);
    std::vector<Delay> lines;
    std::array<float, kLines> feedback{};
    for (size_t i = 0; i < kLines; ++i) {
        // Setting the lowest bit makes the length odd and never zero: 1031 at size 0.4 is cut to
        // 412 and becomes 413.
        const size_t frames = static_cast<size_t>(kLineFrames[i] * size) | 1;
        lines.emplace_back(frames);
        // Each pass loses its share of the 60 dB, so that long and short lines die away together.
        // For 413 frames and a decay of 0.4 s, that is about -1.4 dB, a gain of 0.85.
        feedback[i] = FromDecibels(-60 * static_cast<float>(frames) / (decay * kSampleRate));
    }
    std::vector<Delay> diffusers(kDiffuserFrames.begin(), kDiffuserFrames.end());
    Filter rumble(Filter::Mode::Highpass, kRumbleCut);
    std::array<float, kLines> damped{};

    Signal wet;
    wet.Resize(dry.Size());
    for (size_t frame = 0; frame < dry.Size(); ++frame) {
        float input = rumble.Process(dry.left[frame] + dry.right[frame]);
        for (Delay& diffuser : diffusers) {
            const float delayed = diffuser.Oldest();
            const float fed = input + kDiffusion * delayed;
            diffuser.Push(fed);
            // The same coefficient with opposite signs makes the stage all-pass: it spreads the
            // sound in time without colouring it. The result feeds the next stage.
            input = delayed - kDiffusion * fed;
        }
        std::array<float, kLines> values{};
        for (size_t i = 0; i < kLines; ++i) {
            // A one-pole low-pass inside the loop, so treble is lost anew on every pass and fades
            // sooner than the bass.
            damped[i] += kTrebleKept * (lines[i].Oldest() - damped[i]);
            values[i] = damped[i] * feedback[i];
            (i % 2 == 0 ? wet.left : wet.right)[frame] += i % 4 < 2 ? damped[i] : -damped[i];
        }
        Hadamard(values);
        for (size_t i = 0; i < kLines; ++i) {
            // Pushing waits until all the lines have been read and mixed, because each new value
            // depends on every line's oldest sample.
            lines[i].Push(values[i] + (i % 3 == 0 ? -input : input));
        }
    }
    return wet;
}

}  // namespace

void ApplyReverb(Signal& signal, Room room) {
    if (room.wet <= 0) {
        return;
    }
    // Must come before the reverberation, whose output is only as long as its input. At 1.2 decays
    // the tail is nominally 72 dB down.
    signal.Resize(signal.Size() + Frames(room.decay * 1.2));
    const Signal wet = Reverberate(signal, room.decay);
    if (const double energy = Energy(wet); energy > 0) {
        // Matches energies first, so `wet` means the same for any decay: at 0.3 the tail carries
        // 0.09 of the dry sound's energy. A silent tail is skipped, as it would divide by zero.
        signal.Add(wet, 0, room.wet * static_cast<float>(std::sqrt(Energy(signal) / energy)));
    }
}

}  // namespace baker
