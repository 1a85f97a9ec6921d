/*
 * Keeps music by name and loops by path in two maps of shared sounds, with `current` pointing at
 * one music entry. Sounds must be registered before they can start; after that, the calls without
 * a name go to `current`. One-shots bypass both maps, and only the latest is remembered, to
 * suppress quick repeats. The on/off switches and the volume come from the AudioManager.
 */
#include "core/audio/AudioRegistry.h"

#include "core/audio/AudioManager.h"

namespace game {

constexpr int kShortestRepeatMs = 500;

REGISTER_COMPONENT(AudioRegistry);

void AudioRegistry::Describe(Type<AudioRegistry>& type) {
    type.Base<Component>()
        .Method("Play", &AudioRegistry::Play)
        .Method("PlayMusic", [](AudioRegistry& self) { self.PlayMusic(); })
        .Method("PlayMusic", [](AudioRegistry& self, const std::string& path) { self.PlayMusic(path); })
        .Method("StopAllMusic", &AudioRegistry::StopAllMusic);
}

// Only music ends here. Loops keep going while the component is disabled and are released in
// OnDestroy.
void AudioRegistry::OnDisable() {
    for (const auto& [name, music] : _music) music->Stop(/*release=*/true);
}

void AudioRegistry::OnDestroy() {
    for (const auto& [path, loop] : _loops) loop->Stop(/*release=*/true);
    _lastOneshot.Release();
}

// `slot` refers to the map entry itself, so assigning to it swaps the registered sound. Holders of
// the old pointer are left with a released sound.
AudioRegistry::Sound AudioRegistry::Replace(Sound& slot, const std::string& name, const std::string& path,
                                            bool setAsCurrent) {
    if (slot) slot->Stop(/*release=*/true);
    slot = std::make_shared<AudioRegistryInstance>(name, path);
    slot->setAsCurrent = setAsCurrent;
    return slot;
}

AudioRegistry::Sound AudioRegistry::RegisterMusic(const std::string& name, const std::string& path,
                                                  bool setAsCurrentOnPlay, bool forceChange) {
    Sound& slot = _music[name];
    if (slot && !forceChange) return slot;
    // Must be worked out before Replace overwrites the slot, since afterwards `current` would
    // still hold the old sound and no longer match.
    const bool takesOver = !current || current == slot;
    Replace(slot, name, path, setAsCurrentOnPlay);
    if (takesOver) current = slot;
    return slot;
}

AudioRegistry::Sound AudioRegistry::RegisterLoopingSFX(const std::string& path, bool setAsCurrentOnPlay,
                                                       bool doOverwrite) {
    Sound& slot = _loops[path];
    if (!slot || doOverwrite) return Replace(slot, path, path, setAsCurrentOnPlay);
    Log::Warning(
        "Unable to Register Looping SFX Audio ({}) since it is already registed. Enable overwriting if intended.",
        path);
    return slot;
}

void AudioRegistry::PlayMusic() {
    if (current) current->Play();
}

void AudioRegistry::PlayMusic(const std::string& path) {
    const Sound music = GetMusic(path);
    if (!music) {
        RegisterMusic(path, path);
        return;
    }
    if (music->setAsCurrent) current = music;
    music->Play();
}

void AudioRegistry::Stop(const Sound& sound) {
    if (sound) sound->Stop();
}

void AudioRegistry::StopAllMusic() {
    if (const auto manager = AudioManager::Instance(); !manager || !manager->IsMusicOn) return;
    for (const auto& [name, music] : _music) music->Stop();
}

void AudioRegistry::UpdateParameter(const std::string& name, float value) {
    if (current) current->UpdateParameter(name, value);
}

void AudioRegistry::UpdateParameter(const std::string& musicName, const std::string& name, float value) {
    if (const Sound music = GetMusic(musicName)) music->UpdateParameter(name, value);
}

float AudioRegistry::ParameterOf(const Sound& sound, const std::string& name) {
    const Parameter* parameter = sound ? sound->GetParameter(name) : nullptr;
    return parameter ? parameter->Value() : 0;
}

void AudioRegistry::Play(const std::string& path) {
    if (const auto manager = AudioManager::Instance(); !manager || !manager->IsSFXOn) return;
    // Both the path and the age must match. A repeat at 200 ms is dropped and one at 500 ms plays.
    // In a quick A, B, A all three sound, because B has replaced A as the last one.
    const bool hasJustBegun =
        _lastOneshot.State() == PlaybackState::Playing && _lastOneshot.TimelinePosition() < kShortestRepeatMs;
    if (path == _lastOneshotPath && hasJustBegun) return;

    _lastOneshot.Release();
    _lastOneshot = SoundInstance::Create(path);
    _lastOneshotPath = path;
    _lastOneshot.SetVolume(AudioManager::SFXVolume());
    _lastOneshot.Start();
}

void AudioRegistry::PlayLoopingSFX(const std::string& path) {
    // The check comes first because indexing a missing path would insert a null sound, which
    // OnDestroy would then dereference.
    if (!_loops.contains(path)) return Log::Error("isPlaying audio that's not registered yet.{}", path);
    _loops[path]->Play();
}

void AudioRegistry::StopLoopingSFX(const std::string& path) {
    if (_loops.contains(path)) _loops[path]->Stop();
}

}  // namespace game
