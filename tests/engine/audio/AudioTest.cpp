/*
 * Follows sound instances from Create through Start, pause, Stop and Release while StepSeconds
 * moves the clock, reading timelines in milliseconds.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using AudioTest = EngineTest;

TEST_F(AudioTest, AReleasedInstanceLivesUntilItHasEndedByTheUnscaledClock) {
    Audio::Define("event:/Test/Bell", 1);
    Time::SetScale(0);
    const SoundInstance bell = SoundInstance::Create("event:/Test/Bell");
    bell.Start();
    bell.Release();
    StepSeconds(0.5f);
    bell.SetPaused(true);
    // Paused time doesn't count: the released bell waits at 500 of its 1000 milliseconds. It got
    // that far although the time scale is 0.
    StepSeconds(2);
    EXPECT_EQ(bell.TimelinePosition(), 500);
    EXPECT_THAT(Audio::Playing(), ElementsAre("event:/Test/Bell"));

    bell.SetPaused(false);
    // Together 1.1 seconds of sound, past the end. The handle is dead from then on, and Start on
    // it plays nothing.
    StepSeconds(0.6f);
    EXPECT_FALSE(bell.IsValid());
    bell.Start();
    EXPECT_THAT(Audio::Playing(), IsEmpty());
}

TEST_F(AudioTest, AKeptInstanceLoopsRestartsAndRemembersItsParameter) {
    const SoundInstance music = SoundInstance::Create("event:/Music/Treehouse/Treehouse");
    ASSERT_EQ(music.Parameters().size(), 1u);
    music.SetParameter("Progress Treehouse", 7);
    music.Start();
    StepSeconds(200);
    EXPECT_EQ(music.State(), PlaybackState::Playing);
    // After 200 seconds, a position below 190 seconds means that it has looped.
    EXPECT_LT(music.TimelinePosition(), 190'000);

    music.Stop();
    EXPECT_EQ(music.State(), PlaybackState::Stopping);
    EXPECT_TRUE(StepUntil([&] { return music.State() == PlaybackState::Stopped; }, 3));
    music.Start();
    EXPECT_EQ(music.TimelinePosition(), 0);
    EXPECT_EQ(music.Parameter("Progress Treehouse"), 1);
}

TEST_F(AudioTest, AnUnknownPathIsAnErrorAndAnEmptyOneIsSilence) {
    EXPECT_FALSE(SoundInstance::Create("").IsValid());
    EXPECT_EQ(TakeErrors(), "");
    // The misspelt path is answered with the nearest known one.
    SoundInstance::Create("event:/Wood/Knok").Start();
    EXPECT_THAT(TakeErrors(), HasSubstr("event:/Wood/Knock"));
}

}  // namespace
}  // namespace engine
