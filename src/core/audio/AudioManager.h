#pragma once

#include "core/RunLongManager.h"
#include "core/audio/AudioInstance.h"

namespace game {

class AudioSettings;

/// The event that plays a music track.
struct MusicReference {
    static void Describe(Type<MusicReference>& type);

    MusicID MusicId = MusicID::House;
    std::string Path;
};

/// Plays all sound by event path: one-shots, one loop per path, and the music with its saved parameters.
class AudioManager : public RunLongManager<AudioManager> {
public:
    static void Describe(Type<AudioManager>& type);
    void OnCreate() override;

    /// An empty path plays nothing.
    void PlayOneshot(const std::string& path);
    void PlayButtonClick();
    void PlayWrongClick();
    void PlayRewardSound();

    void StartLoopingSFX(const std::string& path, float fadeInTime = 0);
    /// The path is free again at once, while the old loop fades.
    void StopLoopingSFX(const std::string& path, float fadeOutTime = 0);
    bool IsLooping(const std::string& path) const { return _loopingSFXInstances.contains(path); }
    std::vector<std::string> LoopingPaths() const {
        std::vector<std::string> paths;
        for (const auto& [path, loop] : _loopingSFXInstances) paths.push_back(path);
        return paths;
    }
    /// Loops only.
    void PauseAllSFX(bool setPaused);
    void StopAllSFX();
    void StopAllAudio();

    void RegisterMusic();
    /// Does nothing when that track was the last one chosen, even if it has been stopped since.
    void UpdateMusic(MusicID musicId);
    void PlayMusic(const std::string& path);
    void StopMusic();
    /// Records the value in the slot and glides to it on game time.
    void UpdateMusicParameter(const std::string& musicPath, const std::string& parameterName, float value,
                              float tweenTime);
    /// Sets every parameter to the loaded slot's value, or else to its default.
    void ApplySavedMusicParameters();

    static float MusicVolume();
    static float SFXVolume();
    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);

    bool IsSFXOn = true;
    bool IsMusicOn = true;
    Ref<AudioSettings> audioSettings;
    std::vector<MusicReference> MusicReferences;
    std::map<std::string, std::shared_ptr<AudioInstance>> MusicInstances;

private:
    void AddMusic(const std::string& path);

    std::map<std::string, AudioInstance> _loopingSFXInstances;
    std::vector<AudioInstance> _fadingSFXInstances;
    /// By music path and parameter name.
    std::map<std::pair<std::string, std::string>, Tween> _parameterTweens;
    MusicID _currentMusicId = MusicID::None;
    bool _isMusicRegistered = false;
};

}  // namespace game
