/*
 * Cooks a recipe's tree of layers into one stereo signal. A Take renders one sounding of one
 * layer: it makes the raw source, shapes its loudness over time, filters it and brings it to a
 * common level. A group does this by creating a Take for each repeat of each child, handing down
 * the pitch, stretch and loop length. The whole tree draws from one Dice, so the order of the
 * draws is part of the result: moving or adding one changes what a given seed sounds like.
 */
#include "Recipe.h"

#include "dsp/Dice.h"
#include "dsp/Filter.h"
#include "dsp/Measure.h"

namespace baker {
namespace {

constexpr double kLoopOverlap = 0.25;
constexpr double kFilterTail = 0.12;
constexpr double kLevelWindow = 0.02;
// Also keeps the division by the attack in Shape from being one by zero.
constexpr float kShortestAttack = 0.0004f;
constexpr float kShortestRelease = 0.006f;
constexpr float kSilence = -150;
constexpr float kBandQ = 1.5f;
constexpr float kBodyQ = 12;
constexpr float kRumbleCut = 28;
constexpr size_t kFramesPerRetune = 16;
constexpr float kDecibelsPerVary = 30;

float ToSeconds(size_t frames) {
    return static_cast<float>(frames) / kSampleRate;
}

// The contour must have at least one point. With three points, a progress of 0.75 gives position
// 1.5, halfway between the second and the third. Progress outside 0 to 1 holds the nearest end.
float Sample(const Contour& contour, float progress) {
    const float position = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(contour.size() - 1);
    const auto index = static_cast<size_t>(position);
    return std::lerp(contour[index], contour[std::min(index + 1, contour.size() - 1)],
                     position - static_cast<float>(index));
}

// Takes cycles, not radians. Whole cycles are dropped while still in double, so that a long sound
// keeps its precision in float.
float Sine(double cycles) {
    return std::sin(2 * kPi * static_cast<float>(cycles - std::floor(cycles)));
}

/// Rounds the jump of a saw or square wave off, against aliasing.
float SoftenStep(float phase, float step) {
    // With a step of 0.1 the correction runs from -1 at phase 0 to 0 at phase 0.1, and from 0 at
    // 0.9 towards 1 at the end. A saw therefore passes through 0 at its jump instead of leaping
    // from 1 to -1.
    if (phase < step) {
        return -(1 - phase / step) * (1 - phase / step);
    }
    return phase > 1 - step ? (1 - (1 - phase) / step) * (1 - (1 - phase) / step) : 0;
}

float Oscillate(Layer::Wave wave, float phase, float step) {
    const auto saw = [step](float at) { return 2 * at - 1 - SoftenStep(at, step); };
    switch (wave) {
        case Layer::Wave::Sine: return Sine(phase);
        // The quarter-cycle offset makes the triangle start at 0 and rise to 1 at phase 0.25, as
        // the sine does.
        case Layer::Wave::Triangle: return 1 - 4 * std::abs(std::fmod(phase + 0.25f, 1.0f) - 0.5f);
        case Layer::Wave::Saw: return saw(phase);
        // The slopes of two saws half a cycle apart cancel, which leaves -1 in the first half and
        // 1 in the second, with both jumps softened.
        case Layer::Wave::Square: return saw(phase) - saw(std::fmod(phase + 0.5f, 1.0f));
        // One peak per cycle, reached at phase = step and gone by twice that, so it is about two
        // samples wide at any pitch.
        case Layer::Wave::Pulse: return std::max(0.0f, 1 - std::abs(phase / step - 1));
    }
    return 0;
}

/// One sounding of one layer, with the pitch and stretch that the groups around it have added up.
class Take {
public:
    // A given length wins over attack plus decay: an attack of 0.1 and a decay of 0.5, stretched
    // by 2, span 1.2 seconds. A layer with neither length nor decay starts with a span of 0, which
    // is settled while rendering.
    Take(const Layer& layer, float pitch, float stretch, float loop, Dice& dice, Orchestra& orchestra)
        : layer_(layer),
          pitch_(pitch),
          stretch_(stretch),
          loop_(loop),
          dice_(dice),
          orchestra_(orchestra),
          span_((layer.length > 0  ? layer.length
                 : layer.decay > 0 ? layer.attack + layer.decay
                                   : 0) *
                stretch) {}

    /// Every take comes out equally loud, so that a layer's gain alone sets the balance.
    Signal Render() {
        Signal signal = Source();
        // Only now is the length of an untimed group or set of notes known. Shape and Colour
        // divide by the span, so it must be set before they run.
        if (span_ <= 0) {
            span_ = loop_ > 0 ? loop_ : ToSeconds(signal.Size());
        } else {
            signal.Resize(Frames(span_));
        }
        Shape(signal);
        Colour(signal);
        // Measured after shaping and filtering, so that what they take away is made up for. Near
        // silence is muted, not boosted by 150 decibels or more.
        const float level = LoudestMoment(signal, kLevelWindow);
        signal.Scale(level > kSilence ? FromDecibels(-level) : 0);
        return signal;
    }

private:
    bool IsTimed() const { return layer_.length > 0 || layer_.decay > 0; }
    float Progress(size_t frame) const {
        // An untimed layer in a loop starts its contours again at the seam: 5 seconds into a loop
        // of 4 gives 0.25. Elsewhere progress may pass 1, where Sample holds the last point.
        const float progress = ToSeconds(frame) / span_;
        return loop_ > 0 && !IsTimed() ? progress - std::floor(progress) : progress;
    }
    /// Within a loop, whatever goes on for ever must do so in whole cycles.
    float FitToLoop(float rate) const {
        // In a loop of 4 seconds, 0.3 Hz would make 1.2 cycles, so it becomes one cycle, or 0.25
        // Hz. At least one cycle is kept, however slow the rate.
        return loop_ > 0 && !IsTimed() ? std::max(1.0f, std::round(rate * loop_)) / loop_ : rate;
    }

    Signal Source() {
        if (layer_.source == Layer::Source::Group) {
            return Group();
        }
        if (layer_.source == Layer::Source::Notes) {
            return Notes();
        }
        const bool endless = !IsTimed();
        // The span must be set before Generate, as contours and the fall of a ring's partials are
        // measured against it. The extra overlap is what JoinEnds needs.
        span_ = endless ? loop_ : span_;
        const size_t frames = Frames(span_) + (endless ? Frames(kLoopOverlap) : 0);
        Signal signal;
        signal.left = signal.right = Generate(frames);
        if (layer_.width > 0) {
            // A second run draws fresh numbers, so noise differs from the first. Added on the left
            // and taken away on the right, it cancels out when the channels are summed.
            const std::vector<float> side = Generate(frames);
            for (size_t i = 0; i < frames; ++i) {
                signal.left[i] += side[i] * layer_.width;
                signal.right[i] -= side[i] * layer_.width;
            }
        }
        if (endless) {
            JoinEnds(signal);
        }
        return signal;
    }

    Signal Group() {
        Signal mix;
        for (const Layer& child : layer_.layers) {
            const float stretch = stretch_ * child.stretch;
            // A child's start follows the stretch of the group around it, not its own: at 1 second
            // in a group stretched by 2, it starts at 2 seconds.
            float time = child.at * stretch_;
            for (int i = 0; i < child.count; ++i) {
                const auto index = static_cast<float>(i);
                // Runs from 0 at the first repeat to 1 at the last; a single one stays at 0 rather
                // than dividing by zero.
                const float progress = index / static_cast<float>(std::max(child.count - 1, 1));
                const float pitch =
                    pitch_ * child.pitch * std::pow(child.rise, index) * std::exp(child.vary * dice_.Signed());
                // Variation only ever lowers the gain: a vary of 0.1 takes off up to 3 decibels,
                // while it moves the pitch about 10 percent either way.
                const float gain = child.gain + child.fade * progress - child.vary * kDecibelsPerVary * dice_.Unit();
                const float pan = child.pan + child.spread * dice_.Signed();
                // Scatter delays this repeat alone and leaves `time` as it was, so the delays do
                // not add up.
                const float start = time + child.scatter * stretch_ * dice_.Unit();
                // Children of a timed group get no loop, because the group itself ends and its
                // contents need not meet at the seam.
                mix.Add(Take(child, pitch, stretch, IsTimed() ? 0 : loop_, dice_, orchestra_).Render(), Frames(start),
                        FromDecibels(gain), pan);
                // The gaps follow the contour: 0.5 to 0.1 over three repeats gives starts at 0,
                // 0.5 and 0.8. Without it, all repeats share one start, apart from scatter.
                time += child.every.empty() ? 0 : Sample(child.every, progress) * stretch_;
            }
        }
        return mix;
    }

    Signal Notes() {
        std::vector<Note> notes = layer_.notes;
        for (Note& note : notes) {
            note.start *= stretch_;
            note.length *= stretch_;
            // Notes move by whole semitones, so a pitch of 1.5 raises them by 7.
            note.key += static_cast<int>(std::lround(12 * std::log2(pitch_)));
        }
        return orchestra_.Play(layer_.program, notes);
    }

    std::vector<float> Generate(size_t frames) {
        std::vector<float> samples(frames);
        switch (layer_.source) {
            case Layer::Source::Noise: Noise(samples); break;
            case Layer::Source::Crackle: Crackle(samples); break;
            case Layer::Source::Ring: Ring(samples); break;
            default: Tone(samples);
        }
        return samples;
    }

    void Noise(std::vector<float>& samples) {
        float slow = 0;
        float middle = 0;
        float fast = 0;
        for (float& sample : samples) {
            const float white = dice_.Signed();
            // Three running sums of the same white noise, each forgetting at its own speed, add up
            // to pink; the slowest alone serves as brown.
            slow = 0.99765f * slow + white * 0.099046f;
            middle = 0.963f * middle + white * 0.2965164f;
            fast = 0.57f * fast + white * 1.0526913f;
            const float pink = slow + middle + fast + white * 0.1848f;
            sample = layer_.color == Layer::NoiseColor::White  ? white
                     : layer_.color == Layer::NoiseColor::Pink ? pink
                                                               : slow;
        }
    }

    void Crackle(std::vector<float>& samples) {
        for (size_t i = 0; i < samples.size(); ++i) {
            // The chance per sample is the frequency over the sample rate, so 20 gives about 20
            // grains a second. The layer's pitch does not alter it.
            if (dice_.Unit() * kSampleRate < Sample(layer_.frequency, Progress(i))) {
                const float size = dice_.Signed();
                samples[i] = size * std::abs(size);  // Many small grains, few large.
            }
        }
    }

    /// A struck body: the higher a partial, the weaker it starts and the sooner it dies.
    void Ring(std::vector<float>& samples) {
        for (const float partial : layer_.frequency) {
            const float frequency = partial * pitch_ * (1 + 0.004f * dice_.Signed());
            // Partials this close to half the sample rate are left out, as they could fold back as
            // false tones.
            if (frequency > 0.45f * kSampleRate) {
                continue;
            }
            const float ratio = partial / layer_.frequency.front();
            // A partial at four times the first starts at about half its strength and falls a
            // further 60 decibels over the span. The layer's own decay comes on top, in Shape.
            const float extraFall = FromDecibels(-60 * (std::sqrt(ratio) - 1) / (span_ * kSampleRate));
            float level = (0.6f + 0.4f * dice_.Unit()) / std::sqrt(ratio) * (dice_.Signed() < 0 ? -1.0f : 1.0f);
            for (size_t i = 0; i < samples.size() && std::abs(level) > 1e-6f; ++i) {
                samples[i] += level * Sine(static_cast<double>(i) * frequency / kSampleRate);
                // The limit keeps a partial below the first one from growing.
                level *= std::min(extraFall, 1.0f);
            }
        }
    }

    /// `rough` makes each cycle a little different, as when wood sticks and slips.
    void Tone(std::vector<float>& samples) {
        const float vibratoRate = FitToLoop(layer_.vibrato.rate);
        // A single pitch is nudged to whole cycles so that a loop closes: 220.3 Hz over 2 seconds
        // becomes 220.5. A contour of several points is not fitted.
        const float steady = FitToLoop(layer_.frequency.front() * pitch_);
        double phase = 0;
        float cycleSpeed = 1;
        float cycleLevel = 1;
        for (size_t i = 0; i < samples.size(); ++i) {
            const float frequency =
                layer_.frequency.size() == 1 ? steady : Sample(layer_.frequency, Progress(i)) * pitch_;
            const float vibrato = 1 + layer_.vibrato.depth * Sine(vibratoRate * ToSeconds(i));
            const double step = static_cast<double>(frequency) * vibrato * cycleSpeed / kSampleRate;
            samples[i] = cycleLevel * Oscillate(layer_.wave, static_cast<float>(phase), static_cast<float>(step));
            phase += step;
            if (phase >= 1) {
                phase -= std::floor(phase);
                // Redrawn only when a cycle ends, so speed and level hold still within one. With
                // `rough` at 0 both stay 1, though the numbers are drawn all the same.
                cycleSpeed = std::exp(layer_.rough * dice_.Signed());
                cycleLevel = std::exp(-2 * layer_.rough * dice_.Unit());
            }
        }
    }

    /// Cross-fades the overlap past the loop's end into its start: by amplitude for tones, by power for noise.
    void JoinEnds(Signal& signal) const {
        const size_t frames = Frames(loop_);
        const size_t overlap = signal.Size() - frames;
        // A steady tone fitted to the loop matches its own overlap, so the weights must sum to 1.
        // Unrelated noise adds by power, so their squares must. At the seam the first sample is
        // wholly the continuation of the last, which avoids a click.
        const float exponent = layer_.source == Layer::Source::Tone && layer_.rough == 0 ? 1 : 0.5f;
        for (std::vector<float>* channel : {&signal.left, &signal.right}) {
            for (size_t i = 0; i < overlap; ++i) {
                const float progress = static_cast<float>(i) / static_cast<float>(overlap);
                (*channel)[i] *= std::pow(progress, exponent);
                (*channel)[frames + i] *= std::pow(1 - progress, exponent);
            }
        }
        signal.Wrap(frames);
    }

    void Shape(Signal& signal) {
        Contour gusts(static_cast<size_t>(layer_.wander.rate * span_) + 2);
        for (float& gust : gusts) {
            gust = 1 - layer_.wander.depth * dice_.Unit();
        }
        // Ending on the first gust lets the contour close in a loop. A rate of 0.5 over 10 seconds
        // gives 7 random points and this copy.
        gusts.push_back(gusts.front());
        const float tremoloRate = FitToLoop(layer_.tremolo.rate / stretch_);
        const float attack = std::max(layer_.attack * stretch_, kShortestAttack);
        // A quarter of the span at most, so that a very short sound is not all release.
        const float release = std::min(kShortestRelease, span_ / 4);
        for (size_t i = 0; i < signal.Size(); ++i) {
            const float time = ToSeconds(i);
            float gain = Sample(gusts, Progress(i));
            if (layer_.tremolo.depth > 0) {
                // The quarter-cycle offset starts the tremolo at its quietest, 1 - depth, from
                // where it swells to 1.
                gain *= 1 - layer_.tremolo.depth * (0.5f + 0.5f * Sine(tremoloRate * time + 0.25));
            }
            if (!layer_.envelope.empty()) {
                gain *= Sample(layer_.envelope, Progress(i));
            }
            if (IsTimed()) {
                // Endless layers skip these ramps, which would leave a dip at the loop's seam.
                gain *= std::min({time / attack, (span_ - time) / release, 1.0f});
            }
            if (layer_.decay > 0 && time > attack) {
                gain *= FromDecibels(-60 * (time - attack) / (layer_.decay * stretch_));
            }
            signal.left[i] *= gain;
            signal.right[i] *= gain;
        }
    }

    void Colour(Signal& signal) const {
        // The added silence gives the filters room to ring out, so it must come before them.
        signal.Resize(signal.Size() + Frames(kFilterTail));
        Sweep(signal, Filter::Mode::Band, layer_.band, layer_.q.value_or(kBandQ));
        if (!layer_.body.empty()) {
            Signal resonances;
            for (const float frequency : layer_.body) {
                // Each resonance filters the same input, and their sum replaces it. Bodies at 100
                // and 400 Hz are mixed at 1 and 0.5.
                Signal resonance = signal;
                ApplyFilter(resonance, Filter(Filter::Mode::Band, frequency * pitch_, layer_.q.value_or(kBodyQ)));
                resonances.Add(resonance, 0, std::sqrt(layer_.body.front() / frequency));
            }
            signal = std::move(resonances);
        }
        Sweep(signal, Filter::Mode::Highpass, layer_.highpass, Filter::kFlatQ);
        Sweep(signal, Filter::Mode::Lowpass, layer_.lowpass, Filter::kFlatQ);
    }

    void Sweep(Signal& signal, Filter::Mode mode, const Contour& frequency, float q) const {
        if (frequency.empty()) {
            return;
        }
        for (std::vector<float>* channel : {&signal.left, &signal.right}) {
            Filter filter(mode);
            for (size_t i = 0; i < channel->size(); ++i) {
                // Tuning costs a tangent, so it is done every 16 frames. Frame 0 is among them, so
                // the filter's default frequency is never heard.
                if (i % kFramesPerRetune == 0) {
                    filter.Tune(Sample(frequency, Progress(i)) * pitch_, q);
                }
                (*channel)[i] = filter.Process((*channel)[i]);
            }
        }
    }

    const Layer& layer_;
    float pitch_;
    float stretch_;
    float loop_;
    Dice& dice_;
    Orchestra& orchestra_;
    float span_;  ///< The seconds that contours are spread over.
};

}  // namespace

Signal Render(const Recipe& recipe, uint64_t seed, Orchestra& orchestra) {
    Dice dice(seed);
    Layer whole;
    // A Take leaves its own layer's start, gain, pan and repeats to the group around it, so the
    // root needs a parent for these to count.
    whole.layers = {recipe.root};
    whole.highpass = {kRumbleCut};
    Signal signal = Take(whole, 1, 1, recipe.loop, dice, orchestra).Render();
    // Reverb comes before the wrap, so that its tail carries over into the loop's start.
    ApplyReverb(signal, recipe.room);
    if (recipe.loop > 0) {
        signal.Wrap(Frames(recipe.loop));
    } else {
        signal.TrimTail();
    }
    return signal;
}

}  // namespace baker
