/*
 * Filters audio one sample at a time, keeping two state values between samples. Process needs them
 * in order, and ApplyFilter covers the case where the frequency stands still.
 */
#pragma once

#include "dsp/Signal.h"

#include <algorithm>
#include <cmath>

namespace baker {

/// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
public:
    enum class Mode { Lowpass, Highpass, Band };
    static constexpr float kFlatQ = 0.7071f;

    explicit Filter(Mode mode, float frequency = 1000, float q = kFlatQ) : mode_(mode) { Tune(frequency, q); }

    // Leaves the state untouched, so it can be called in mid-signal. `q` must not be 0.
    void Tune(float frequency, float q) {
        // The upper limit stays below 0.5, where the tangent shoots up to infinity.
        g_ = std::tan(kPi * std::clamp(frequency / kSampleRate, 0.0002f, 0.47f));
        damping_ = 1 / q;
        scale_ = 1 / (1 + g_ * (g_ + damping_));
    }

    float Process(float input) {
        const float high = (input - (damping_ + g_) * bandState_ - lowState_) * scale_;
        const float band = g_ * high + bandState_;
        const float low = g_ * band + lowState_;
        bandState_ = band + g_ * high + kAntiDenormal;
        lowState_ = low + g_ * band;
        // Scaling by the damping holds the band's peak at 1, whatever `q` is.
        return mode_ == Mode::Lowpass ? low : mode_ == Mode::Highpass ? high : band * damping_;
    }

private:
    static constexpr float kAntiDenormal = 1e-18f;

    Mode mode_;
    float g_ = 0;
    float damping_ = 0;
    float scale_ = 0;
    float bandState_ = 0;
    float lowState_ = 0;
};

/// Runs both channels through a filter of their own.
inline void ApplyFilter(Signal& signal, const Filter& filter) {
    for (std::vector<float>* channel : {&signal.left, &signal.right}) {
        // A copy per channel keeps left from leaking into right through the state.
        Filter copy = filter;
        for (float& sample : *channel) {
            sample = copy.Process(sample);
        }
    }
}

}  // namespace baker
