#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

namespace baker {

constexpr int kSampleRate = 44100;
constexpr float kPi = std::numbers::pi_v<float>;

size_t Frames(double seconds);
float FromDecibels(float decibels);
float ToDecibels(float gain);

/// A stretch of stereo sound at kSampleRate.
struct Signal {
    std::vector<float> left;
    std::vector<float> right;

    size_t Size() const { return left.size(); }
    double Seconds() const { return static_cast<double>(Size()) / kSampleRate; }
    float Peak() const;

    void Resize(size_t frames);
    void Scale(float gain);
    /// Mixes `other` in from frame `at`, growing as needed. `pan` runs from -1 (left) to 1 (right).
    void Add(const Signal& other, size_t at = 0, float gain = 1, float pan = 0);
    /// Folds whatever rings on past `frames` back onto the start, which is what makes a loop seamless.
    void Wrap(size_t frames);
    /// Cuts the inaudible end off and fades the last moments to zero.
    void TrimTail();
};

}  // namespace baker
