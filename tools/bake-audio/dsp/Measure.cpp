/*
 * Turns a signal into single figures for loudness and for how well a loop joins. Both loudness
 * functions start from the same weighted power per frame and end in the same conversion, differing
 * only in whether they average the whole length or a sliding window. The seam check works on the
 * raw samples instead, comparing second differences at the join with those nearby.
 */
#include "dsp/Measure.h"

#include "dsp/Filter.h"

#include <numeric>

namespace baker {
namespace {

constexpr float kShelfFrequency = 1500;
constexpr float kShelfGain = 1.585f;
constexpr float kLowCut = 38;
constexpr double kSeamSurroundings = 0.05;

/// The power of each frame as the ear weighs it: treble up by 4 dB, rumble cut.
std::vector<float> WeightedPower(const Signal& signal) {
    std::vector<float> power(signal.Size());
    for (const std::vector<float>* channel : {&signal.left, &signal.right}) {
        // Built inside the loop so that the right channel doesn't start with what the left one
        // left in the filters.
        Filter lowCut(Filter::Mode::Highpass, kLowCut, 0.5f);
        const float centre = kShelfFrequency * std::pow(kShelfGain, 0.25f);
        Filter low(Filter::Mode::Lowpass, centre);
        Filter band(Filter::Mode::Band, centre);
        Filter high(Filter::Mode::Highpass, centre);
        for (size_t i = 0; i < power.size(); ++i) {
            const float input = lowCut.Process((*channel)[i]);
            const float weighted =
                low.Process(input) + std::sqrt(kShelfGain) * band.Process(input) + kShelfGain * high.Process(input);
            // The channels' powers are summed, not averaged: the same sound in both reads about 3
            // dB above one alone.
            power[i] += weighted * weighted;
        }
    }
    return power;
}

float ToLufs(double meanPower) {
    // The floor keeps the logarithm finite, so silence reads about -200.7.
    return static_cast<float>(-0.691 + 10 * std::log10(std::max(meanPower, 1e-20)));
}

}  // namespace

float AverageLoudness(const Signal& signal) {
    const std::vector<float> power = WeightedPower(signal);
    return ToLufs(std::accumulate(power.begin(), power.end(), 0.0) / std::max<double>(power.size(), 1));
}

float LoudestMoment(const Signal& signal, double window) {
    const std::vector<float> power = WeightedPower(signal);
    const size_t frames = Frames(window);
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < power.size(); ++i) {
        sum += power[i];
        // After this, the sum covers the last `frames` frames: with a window of 3, frame 0 leaves
        // as frame 3 enters.
        sum -= i >= frames ? power[i - frames] : 0;
        loudest = std::max(loudest, sum);
    }
    // Divides by the full window even if the signal is shorter, so a brief sound reads quieter.
    // The window must come to at least one frame.
    return ToLufs(loudest / static_cast<double>(frames));
}

float SeamRoughness(const Signal& loop) {
    const auto size = static_cast<ptrdiff_t>(loop.Size());
    // 2205 frames either side, or half the loop if that is less, so no frame is visited twice. An
    // empty loop gives 0 and skips the modulo below.
    const auto reach = std::min(static_cast<ptrdiff_t>(Frames(kSeamSurroundings)), size / 2);
    float atSeam = 0;
    float around = FromDecibels(-66);  // A bend smaller than this is never heard.
    for (const std::vector<float>* channel : {&loop.left, &loop.right}) {
        const auto at = [&](ptrdiff_t frame) { return (*channel)[(frame + size) % size]; };
        for (ptrdiff_t frame = -reach; frame < reach; ++frame) {
            // Only the bends centred on frames -1 and 0 take samples from both sides of the seam.
            float& sharpest = frame == -1 || frame == 0 ? atSeam : around;
            sharpest = std::max(sharpest, std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1)));
        }
    }
    return atSeam / around;
}

}  // namespace baker
