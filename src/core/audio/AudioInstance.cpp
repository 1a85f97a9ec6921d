/*
 * Wraps one sound with its type's volume and an optional fade at either end. Start and Stop first
 * cancel the fade in progress, so that two fades never compete for the volume.
 */
#include "core/audio/AudioInstance.h"

#include "core/audio/AudioManager.h"

namespace game {

// AudioEvent is declared before Path and so initialised first, which lets it read the path before
// that is moved away.
AudioInstance::AudioInstance(std::string path, AudioType type)
    : AudioEvent(SoundInstance::Create(path)), Type(type), Path(std::move(path)) {}

float AudioInstance::Volume() const {
    return Type == AudioType::MUSIC ? AudioManager::MusicVolume() : AudioManager::SFXVolume();
}

void AudioInstance::Start(float fadeInTime) {
    // This also drops the stop waiting at the end of a fade-out, which would otherwise silence the
    // restarted sound.
    _fade.Cancel();
    SetVolume(fadeInTime > 0 ? 0 : Volume());
    AudioEvent.Start();
    if (fadeInTime > 0) _fade = Fade(0, Volume(), fadeInTime);
    IsPlaying = true;
}

void AudioInstance::Stop(float fadeOutTime) {
    _fade.Cancel();
    if (fadeOutTime > 0) {
        _fade = Fade(Volume(), 0, fadeOutTime).OnComplete([sound = AudioEvent] { sound.Stop(); });
    } else {
        AudioEvent.Stop();
    }
    IsPlaying = false;
}

Tween AudioInstance::Fade(float from, float to, float time) {
    // The callback holds the sound itself, not this object, which the audio manager may move or
    // destroy during the fade.
    const auto apply = [sound = AudioEvent](float volume) { sound.SetVolume(volume); };
    return Tween::Value(AudioManager::Instance()->Object(), from, to, time, apply).Unscaled();
}

}  // namespace game
