/*
 * Does the basic arithmetic on stereo sound: unit conversion, mixing, folding loops and trimming
 * ends. The two channels must stay equally long, since the loops take their count from the left
 * one and index both. Resize keeps them so, and the other methods change length only through it.
 */
#include "dsp/Signal.h"

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

constexpr float kInaudibleBelowPeak = -58;
constexpr double kTailFade = 0.015;

}  // namespace

size_t Frames(double seconds) {
    return static_cast<size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate));
}

float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float ToDecibels(float gain) {
    // The floor makes silence read -180 dB instead of minus infinity.
    return 20 * std::log10(std::max(gain, 1e-9f));
}

float Signal::Peak() const {
    float peak = 0;
    for (size_t i = 0; i < Size(); ++i) {
        peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    }
    return peak;
}

void Signal::Resize(size_t frames) {
    left.resize(frames);
    right.resize(frames);
}

void Signal::Scale(float gain) {
    for (size_t i = 0; i < Size(); ++i) {
        left[i] *= gain;
        right[i] *= gain;
    }
}

void Signal::Add(const Signal& other, size_t at, float gain, float pan) {
    Resize(std::max(Size(), at + other.Size()));
    // Constant-power panning: in the middle both gains are 1 times `gain`, while hard right gives
    // 0 and about 1.41.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * kPi / 4;
    const float leftGain = gain * std::numbers::sqrt2_v<float> * std::cos(angle);
    const float rightGain = gain * std::numbers::sqrt2_v<float> * std::sin(angle);
    for (size_t i = 0; i < other.Size(); ++i) {
        left[at + i] += other.left[i] * leftGain;
        right[at + i] += other.right[i] * rightGain;
    }
}

void Signal::Wrap(size_t frames) {
    for (size_t i = frames; i < Size(); ++i) {
        // A tail longer than the loop goes round again: with 4 frames, frame 9 lands on frame 1.
        // `frames` must not be zero here.
        left[i % frames] += left[i];
        right[i % frames] += right[i];
    }
    Resize(frames);
}

void Signal::TrimTail() {
    const float floor = Peak() * FromDecibels(kInaudibleBelowPeak);
    size_t end = Size();
    // The comparison is strict, so a silent signal, whose floor is 0, loses nothing.
    while (end > 0 && std::abs(left[end - 1]) < floor && std::abs(right[end - 1]) < floor) {
        --end;
    }
    const size_t fade = Frames(kTailFade);
    // The fade follows the last audible frame, using what is still there or added silence. Its
    // last gain is exactly 0.
    Resize(end + fade);
    for (size_t i = 0; i < fade; ++i) {
        const float gain = 1 - static_cast<float>(i + 1) / static_cast<float>(fade);
        left[end + i] *= gain;
        right[end + i] *= gain;
    }
}

}  // namespace baker
