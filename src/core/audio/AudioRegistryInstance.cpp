/*
 * Wraps one sound with a playing flag and a map of parameters, each of which holds its own handle
 * to that sound. Values are remembered here and sent on at once, so reading one back never asks
 * the sound.
 */
#include "core/audio/AudioRegistryInstance.h"

#include "core/audio/AudioManager.h"

namespace game {

void Parameter::setValue(float value) {
    _value = value;
    _sound.SetParameter(_name, value);
}

// `this->path` is needed because the argument of the same name has already been moved from. It
// also relies on `path` being declared before `_sound`.
AudioRegistryInstance::AudioRegistryInstance(std::string name, std::string path)
    : name(std::move(name)), path(std::move(path)), _sound(SoundInstance::Create(this->path)) {}

Parameter& AudioRegistryInstance::AddParameter(const std::string& parameterName, float value) {
    const auto [entry, isNew] = _parameters.try_emplace(parameterName, _sound, parameterName);
    if (isNew) entry->second.setValue(value);
    return entry->second;
}

Parameter* AudioRegistryInstance::GetParameter(const std::string& parameterName) {
    return _parameters.contains(parameterName) ? &_parameters.at(parameterName) : nullptr;
}

void AudioRegistryInstance::UpdateParameter(const std::string& parameterName, float value) {
    if (Parameter* parameter = GetParameter(parameterName)) parameter->setValue(value);
}

void AudioRegistryInstance::Play() {
    const auto manager = AudioManager::Instance();
    if (isPlaying || (manager && !manager->IsSFXOn)) return;
    _sound.SetVolume(AudioManager::MusicVolume());
    _sound.Start();
    isPlaying = true;
}

void AudioRegistryInstance::Stop(bool release) {
    // The flag is cleared and tested in one step, so a second Stop skips the sound, yet can still
    // release it.
    if (std::exchange(isPlaying, false)) _sound.Stop(StopMode::Immediate);
    if (release) _sound.Release();
}

}  // namespace game
