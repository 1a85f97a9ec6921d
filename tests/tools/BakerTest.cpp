/*
 * Bakes sounds from short recipe and score texts, plays them through a loopback, and measures the
 * samples that come out. Bake fills a folder under the test's data folder, StartOnLoopback points
 * the audio at it and starts one event, and Listen pulls the mix frame by frame, so time passes
 * for the sound only while a test listens. Level, LargestStep and the baker's own meters turn the
 * samples into numbers, and the first test checks those meters against signals with known answers.
 */
#include <complex>

#include "Bakery.h"
#include "dsp/Measure.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace baker {
namespace {

using namespace engine;
using testing::HasSubstr;

constexpr float kFullTurn = 2 * baker::kPi;

Signal Sine(float frequency, float amplitude, double seconds) {
    Signal signal;
    for (size_t i = 0; i < Frames(seconds); ++i)
        signal.left.push_back(amplitude * std::sin(kFullTurn * frequency * i / kSampleRate));
    signal.right = signal.left;
    return signal;
}

/// The amplitude of one frequency in the left channel.
float Level(const Signal& signal, double frequency) {
    // Correlates the signal with a rotating unit vector. A sine of amplitude a over N samples sums
    // to a length of about a * N / 2, whatever its phase, hence the factor of 2 below. The signal
    // must not be empty, and the window should span many cycles, or other frequencies leak in.
    std::complex<double> sum;
    for (size_t i = 0; i < signal.Size(); ++i)
        sum += std::polar(1.0, kFullTurn * frequency * i / kSampleRate) * double{signal.left[i]};
    return static_cast<float>(2 * std::abs(sum) / signal.Size());
}

/// The largest step from one sample to the next.
float LargestStep(const Signal& signal) {
    float step = 0;
    for (size_t i = 1; i < signal.Size(); ++i) step = std::max(step, std::abs(signal.left[i] - signal.left[i - 1]));
    return step;
}

class BakerTest : public EngineTest {
protected:
    // Returns how many sounds had to be baked anew. The cache folder is the same whatever the
    // output folder, so a later call can reuse what an earlier one made.
    int Bake(const std::string& recipes, const std::string& scores = "{}", const char* folder = "audio") {
        SoundLibrary library;
        library.AddRecipes(Yaml::Parse(recipes));
        library.AddScores(Yaml::Parse(scores));
        return Bakery({DataDir() / folder, DataDir() / "cache", SOUND_FONT, "salt"}).BakeAll(library.Sounds());
    }

    // Needs a Bake into the default folder first. It uses EXPECT because ASSERT cannot stand in a
    // function that returns a value.
    SoundInstance StartOnLoopback(const std::string& path) {
        Audio::UseFolder(DataDir() / "audio");
        EXPECT_TRUE(Audio::OpenLoopback());
        const SoundInstance sound = SoundInstance::Create(path);
        sound.Start();
        return sound;
    }

    /// What is heard over that time; without frames, as while the game hangs on a load.
    static Signal Listen(float seconds, bool runFrames = true) {
        // Each call goes on where the last one ended, so a call whose result is dropped just lets
        // time pass.
        Signal heard;
        std::vector<float> samples(2 * Frames(kFrameTime));
        for (int frame = RoundToInt(seconds / kFrameTime); frame > 0; --frame) {
            Audio::Mix(samples);
            // The mixer interleaves the channels: even samples are left, odd ones right.
            for (size_t i = 0; i < samples.size(); ++i) (i % 2 ? heard.right : heard.left).push_back(samples[i]);
            if (runFrames) Step();
        }
        return heard;
    }
};

// At 200 Hz one second holds whole cycles and joins up with itself, while 200.25 Hz ends a quarter
// turn later, at its peak, and jumps back to zero. Two sines of 0.6 add up to 1.2, beyond full
// scale. An amplitude of 0.001 is -60 dB, far below the -21 asked for.
TEST_F(BakerTest, TheMetersReadKnownSignalsRightly) {
    EXPECT_NEAR(AverageLoudness(Sine(1000, FromDecibels(-23), 1)), -23, 0.2);
    EXPECT_EQ(FindFault(Measure({Sine(200, 0.1f, 1)}, true), -21), "");
    EXPECT_THAT(FindFault(Measure({Sine(200.25f, 0.1f, 1)}, true), -21), HasSubstr("seam"));
    EXPECT_THAT(FindFault(Measure({Sine(200, 0.6f, 1), Sine(200, 0.6f, 1)}, true), 0), HasSubstr("clips"));
    EXPECT_THAT(FindFault(Measure({Sine(200, 0.001f, 1)}, true), -21), HasSubstr("LUFS"));
}

TEST_F(BakerTest, ALoopIsHeardAtItsLoudnessWithoutASeamAndFadesWhenStopped) {
    Bake("event:/Hum: {tone: 220, loop: 1, loudness: -20, release: 0.5, room: [0, 0]}");
    const SoundInstance hum = StartOnLoopback("event:/Hum");
    Listen(0.1f);
    const Signal steady = Listen(5);
    const float level = Level(steady, 220);
    EXPECT_NEAR(AverageLoudness(steady), -20, 0.5);
    // A click at the seam would be a steeper step than a sine of this level can make.
    EXPECT_LT(LargestStep(steady), 1.5f * LargestStep(Sine(220, level, 0.1)));

    hum.SetPaused(true);
    Listen(0.1f);
    EXPECT_LT(Listen(0.2f).Peak(), 1e-4);
    hum.SetPaused(false);
    hum.SetVolume(0.5f);
    // Three seconds are mixed while no frame runs to feed the sound.
    Listen(3, /*runFrames=*/false);
    Listen(0.1f);
    EXPECT_NEAR(Level(Listen(1), 220), level / 2, level / 50) << "it must go on after running dry";

    hum.Stop();
    Listen(0.2f);
    // This window centres on 0.25 s, halfway through the release of 0.5. The volume is already
    // halved, and the fade goes with the square of what remains: 1/2 * (1/2)^2 = 1/8. A linear
    // fade would give 1/4 and fail.
    EXPECT_NEAR(Level(Listen(0.1f), 220), level / 8, level / 25);
    Listen(0.3f);
    EXPECT_LT(Listen(0.1f).Peak(), 1e-4);
}

TEST_F(BakerTest, AOneShotIsHeardToItsEndAndThenFreed) {
    Bake("event:/Note: {tone: 440, length: 3, room: [0, 0]}");
    const SoundInstance note = StartOnLoopback("event:/Note");
    // Giving up the handle must not cut the sound. It still has its full level up to 2.95 s of its
    // 3, and is freed only after the end.
    note.Release();
    const float level = Level(Listen(2.8f), 440);
    EXPECT_NEAR(Level(Listen(0.15f), 440), level, level / 20);
    Listen(0.2f);
    EXPECT_FALSE(note.IsValid());
}

TEST_F(BakerTest, AParameterFadesAStemIn) {
    Bake("{}", R"(
event:/Duet:
  {bars: 1, tempo: 120, room: [0, 0], parameter: Progress, stems: [
    {voices: [{instrument: flute, play: ["C5:4"]}]},
    {enters: [0.2, 0.6], voices: [{instrument: flute, play: ["A4:4"]}]}]}
)");
    const SoundInstance duet = StartOnLoopback("event:/Duet");
    // Four beats at tempo 120 last 2 s, so each reading covers one whole bar. The frequency is
    // that of A4, which only the second stem plays. Its range runs from 0.2 to 0.6, so 0.4 is
    // halfway in.
    const auto levelAt = [&](float progress) {
        duet.SetParameter("Progress", progress);
        return Level(Listen(2), 440);
    };
    const float full = levelAt(0.6f);
    EXPECT_GT(full, 0.005);
    EXPECT_NEAR(levelAt(0.4f), full / 2, full / 20);
    EXPECT_LT(levelAt(0.2f), full / 20);
}

TEST_F(BakerTest, OnlyWhatChangedIsBakedAgain) {
    const std::string events = "event:/A: {play: blip}\nevent:/B: {tone: 300, length: 0.3}\n";
    EXPECT_EQ(Bake(events + "blip: [{tone: 500, length: 0.3}]"), 2);
    EXPECT_EQ(Bake(events + "blip: [{tone: 500, length: 0.3}]"), 0);
    // Only event A plays the blip, so B is not baked again.
    EXPECT_EQ(Bake(events + "blip: [{tone: 600, length: 0.3}]"), 1);
    EXPECT_EQ(Bake(events + "blip: [{tone: 600, length: 0.3}]", "{}", "another-build"), 0);
    for (const char* folder : {"audio", "another-build"}) {
        // The second folder is filled though nothing was baked for it. Equal counts also show that
        // the first keeps no leftovers of the older blip.
        EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(DataDir() / folder)), 5) << folder;
    }
}

TEST_F(BakerTest, MistakesAreReportedWithTheirLine) {
    const auto score = [](const char* notes) {
        return fmt::format("event:/M: {{bars: 1, stems: [{{voices: [{{instrument: harp, play: ['{}']}}]}}]}}", notes);
    };
    // Each text is a single line, so the reported position is "text:1" throughout. The scores fail
    // on their beats: "C4:3 | D4:1" leaves the first bar a beat short, and "C4:8" fills two bars
    // where one is declared.
    const std::tuple<std::string, std::string, const char*> cases[] = {
        {"event:/A: {tone: 100, lenght: 1}", "{}", "'length'"},
        {"event:/A: {tone: 100}", "{}", "needs a length"},
        {"event:/A: {tone: 100, length: 1e9}", "{}", "must be from"},
        {"event:/A: {play: event:/A}", "{}", "made of itself"},
        {"event:/A: {tone: 100, length: 1, envelope: 0}", "{}", "silent"},
        {"{}", score("C4:3 | D4:1"), "bar 1"},
        {"{}", score("C4:8"), "2 bars of 1"},
        {"{}", score("H4:4"), "'H4'"},
    };
    for (const auto& [recipes, scores, problem] : cases) {
        EXPECT_THAT([&] { Bake(recipes, scores); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("text:1"), HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace baker
