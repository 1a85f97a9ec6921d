/*
 * Checks the audio manager, the animation relay and the registry against the list of sounds that
 * the engine reports as playing. The fixture defines its engine sounds first, launches the
 * managers next and builds the AudioManager last, which maps the ids Menu and House to the paths
 * menu and house. Fades and parameter changes run over stepped time, so the tests advance it
 * before they look at an end state.
 */
#include "core/CoreTest.h"
#include "core/audio/AudioRegistry.h"
#include "core/audio/SoundTriggers.h"
#include "engine/audio/Audio.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AudioManagerTest : public CoreTest {
protected:
    AudioManagerTest() {
        Audio::Define("menu", 60, true);
        // Progress is the one parameter defined here, which is why saving Tempo for house ends in
        // an error.
        Audio::Define("house", 60, true, {"Progress"});
        Audio::Define("rain", 60, true);
        Audio::Define("click", 5);
        Launch();
        Build("AudioManager: {MusicReferences: [{MusicId: Menu, Path: menu}, {MusicId: House, Path: house}]}");
    }

    static float Progress() { return Sound().MusicInstances.at("house")->GetParameterValue("Progress"); }
};

TEST_F(AudioManagerTest, MusicChangesOnlyWhenAnotherTrackIsAskedFor) {
    Sound().UpdateMusic(MusicID::Menu);
    EXPECT_THAT(Audio::Playing(), ElementsAre("menu"));
    Sound().StopMusic();
    // Stopping does not forget the track: Menu still counts as the one asked for, so asking again
    // starts nothing.
    Sound().UpdateMusic(MusicID::Menu);
    EXPECT_THAT(Audio::Playing(), IsEmpty());
    Sound().UpdateMusic(MusicID::House);
    EXPECT_THAT(Audio::Playing(), ElementsAre("house"));
    Sound().UpdateMusic(MusicID::None);
    EXPECT_THAT(Audio::Playing(), IsEmpty());
}

TEST_F(AudioManagerTest, VolumesAreClampedAndReachWhatPlays) {
    Sound().UpdateMusic(MusicID::Menu);
    for (const auto& [asked, applied] : {std::pair{0.4f, 0.4f}, {1.7f, 1.0f}, {-0.2f, 0.0f}}) {
        Sound().SetMusicVolume(asked);
        EXPECT_EQ(AudioManager::MusicVolume(), applied);
        EXPECT_EQ(Sound().MusicInstances.at("menu")->AudioEvent.Volume(), applied);
    }
}

TEST_F(AudioManagerTest, APathLoopsOnceAndIsFreeAgainWhileItFadesEvenWhenPaused) {
    Sound().StartLoopingSFX("rain");
    Sound().StartLoopingSFX("rain");
    EXPECT_THAT(TakeWarnings(), HasSubstr("Sound already playing! (rain)"));
    // With the time scale at 0 the two-second fade must still reach its end. The path is free as
    // soon as the stop is asked for, so two rains sound until the old one has faded.
    Time::SetScale(0);
    Sound().StopLoopingSFX("rain", 2);
    Sound().StartLoopingSFX("rain");
    EXPECT_THAT(Audio::Playing(), ElementsAre("rain", "rain"));
    StepSeconds(2.1f);
    EXPECT_THAT(Audio::Playing(), ElementsAre("rain"));
}

TEST_F(AudioManagerTest, StoppingAllReachesALoopWhoseFadeWasCancelled) {
    Sound().StartLoopingSFX("rain");
    Sound().StopLoopingSFX("rain", 2);
    // A cancelled fade never reaches its end, so StopAllSFX has to know the loops that are already
    // fading as well.
    Tween::CancelAll();
    Sound().StopAllSFX();
    EXPECT_THAT(Audio::Playing(), IsEmpty());
}

TEST_F(AudioManagerTest, MusicParametersFollowTheSlot) {
    Saves().ReplaceSave(0);
    Sound().UpdateMusicParameter("house", "Progress", 0.8f, 2);
    StepSeconds(1);
    // One second into a two-second change from 0 to 0.8 the value is about 0.4.
    EXPECT_NEAR(Progress(), 0.4f, 0.02f);
    const auto played = Saves().currentSaveData;

    Saves().ReplaceSave(0);
    EXPECT_NEAR(Progress(), 0.4f, 0.02f);
    Sound().ApplySavedMusicParameters();
    // Two seconds outlast the one second left of the first change, so a change still running would
    // pull the value up again.
    StepSeconds(2);
    EXPECT_EQ(Progress(), 0);

    Saves().currentSaveData = played;
    Sound().ApplySavedMusicParameters();
    // The slot gives back 0.8, the value asked for, not the 0.4 that was sounding when it was put
    // aside.
    EXPECT_EQ(Progress(), 0.8f);

    Saves().SaveMusicData("house", "Tempo", 1);
    EXPECT_EQ(TakeErrors(), "Paraneter name 'Tempo' was not found in music: house\n");
}

TEST_F(AudioManagerTest, AnAnimationsSoundStopsAtItsLimit) {
    auto& relay = Build("AnimationAudio: {Events: [rain, click], limitAmount: 2}").Require<AnimationAudio>();
    // The parameter counts from 0, so 1 picks click, and the third call goes beyond the limit of
    // 2.
    for (int i = 0; i < 3; ++i) relay.PlayAnimationAudio({.intParameter = 1});
    EXPECT_THAT(Audio::Playing(), ElementsAre("click", "click"));
}

TEST_F(AudioManagerTest, ARegistrySkipsAQuickRepeatAndTakesItsMusicWithIt) {
    auto& registry = Build("AudioRegistry: {}").Require<AudioRegistry>();
    registry.RegisterMusic("theme", "house")->AddParameter("Progress", 0.2f);
    registry.PlayMusic();
    registry.UpdateParameter("Progress", 0.5f);
    EXPECT_EQ(registry.GetParameter("theme", "Progress"), 0.5f);
    registry.Play("click");
    registry.Play("click");
    StepSeconds(0.6f);
    registry.Play("click");
    EXPECT_THAT(Audio::Playing(), ElementsAre("house", "click", "click"));
    // Disabling ends the registry's music but lets the two clicks ring out.
    registry.SetEnabled(false);
    EXPECT_THAT(Audio::Playing(), ElementsAre("click", "click"));
}

}  // namespace
}  // namespace game
