#pragma once

#include "core/audio/MusicID.h"
#include "engine/audio/SoundInstance.h"
#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace game {

/// One piece of music or looping effect that the audio manager keeps. Its fades run on real time.
class AudioInstance {
public:
    AudioInstance(std::string path, AudioType type);

    /// The player's volume for its type.
    float Volume() const;
    void Start(float fadeInTime = 0);
    void Stop(float fadeOutTime = 0);

    void SetVolume(float volume) { AudioEvent.SetVolume(volume); }
    void SetPaused(bool paused) { AudioEvent.SetPaused(paused); }
    void Release() { AudioEvent.Release(); }
    void SetParameter(const std::string& name, float value) { AudioEvent.SetParameter(name, value); }
    float GetParameterValue(const std::string& name) const { return AudioEvent.Parameter(name); }
    std::vector<SoundParameter> GetParameters() const { return AudioEvent.Parameters(); }

    SoundInstance AudioEvent;
    AudioType Type;
    std::string Path;
    /// Cleared when a stop begins, not when its fade ends.
    bool IsPlaying = false;

private:
    Tween Fade(float from, float to, float time);

    Tween _fade;
};

}  // namespace game
