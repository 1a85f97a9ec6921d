/*
 * Plays the game's music and effects and keeps them under control for the whole run. Music is
 * registered once from MusicReferences and its instances are kept, while looping effects exist
 * from their start to their stop and one-shots are let go at once. UpdateMusic chooses a piece by
 * id and passes its path to PlayMusic. Parameter changes go both to the save and to the running
 * music, and ApplySavedMusicParameters brings the music in line with the save again. Volumes live
 * in the preferences, so they do not depend on a slot.
 */
#include "core/audio/AudioManager.h"

#include "core/Priorities.h"
#include "core/save/SaveManager.h"
#include "devtools/AudioSettings.h"
#include "engine/storage/Preferences.h"

namespace game {

constexpr const char* kMusicVolume = "MusicVolume";
constexpr const char* kSFXVolume = "SFXVolume";

REGISTER_COMPONENT(AudioManager);

void MusicReference::Describe(Type<MusicReference>& type) {
    type.Field("MusicId", &MusicReference::MusicId)
        .Field("Path", &MusicReference::Path, Check::AudioEvent | Check::Required);
}

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Base<Component>()
        .Priority(Priorities::kRunLong)
        .Field("IsSFXOn", &AudioManager::IsSFXOn)
        .Field("IsMusicOn", &AudioManager::IsMusicOn)
        .Field("audioSettings", &AudioManager::audioSettings)
        .Field("MusicReferences", &AudioManager::MusicReferences);
}

void AudioManager::OnCreate() {
    // A later copy is on its way to being destroyed and must not register music or set up the
    // panel.
    if (!ClaimForRun()) return;
    if (!_isMusicRegistered) RegisterMusic();
    if (audioSettings) audioSettings->Init();
}

void AudioManager::PlayOneshot(const std::string& path) {
    if (!IsSFXOn) return;
    const SoundInstance sound = SoundInstance::Create(path);
    sound.SetVolume(SFXVolume());
    sound.Start();
    // Nothing refers to the sound after this call, so it is released as soon as it has started.
    sound.Release();
}

void AudioManager::PlayButtonClick() {
    PlayOneshot("event:/Algemeen/New Click");
}
void AudioManager::PlayWrongClick() {
    PlayOneshot("event:/General/UI/Non-interactiveNew2");
}
void AudioManager::PlayRewardSound() {
    PlayOneshot("event:/General/UI/BeloongeluidV4 DEF DEF");
}

void AudioManager::StartLoopingSFX(const std::string& path, float fadeInTime) {
    if (!IsSFXOn) return;
    if (IsLooping(path)) return Log::Warning("AudioManager - Sound already playing! ({})", path);
    // Loops are keyed by path, so the same effect cannot loop twice at once. The first path is the
    // key, the second goes to the constructor.
    AudioInstance& loop = _loopingSFXInstances.try_emplace(path, path, AudioType::SFX).first->second;
    loop.Start(fadeInTime);
    // Released while still playing; StopLoopingSFX later recognises a finished loop by its sound
    // no longer being valid.
    loop.Release();
}

void AudioManager::StopLoopingSFX(const std::string& path, float fadeOutTime) {
    // Taking the entry out of the map at once lets the same path be started again while the old
    // loop is still fading.
    auto entry = _loopingSFXInstances.extract(path);
    if (!entry) return Log::Warning("AudioManager - Can't remove sound effect since it isnt found/looping. ({})", path);
    entry.mapped().Stop(fadeOutTime);

    // Leaving the game cancels all tweens; a loop whose fade went with them must still be within reach.
    std::erase_if(_fadingSFXInstances, [](const AudioInstance& loop) { return !loop.AudioEvent.IsValid(); });
    if (fadeOutTime > 0) _fadingSFXInstances.push_back(std::move(entry.mapped()));
}

void AudioManager::PauseAllSFX(bool setPaused) {
    for (auto& [path, loop] : _loopingSFXInstances) loop.SetPaused(setPaused);
}

void AudioManager::StopAllSFX() {
    for (auto& [path, loop] : _loopingSFXInstances) loop.Stop();
    // Stopping without a time cancels the fade and cuts the sound immediately.
    for (AudioInstance& loop : _fadingSFXInstances) loop.Stop();
    _loopingSFXInstances.clear();
    _fadingSFXInstances.clear();
}

void AudioManager::StopAllAudio() {
    StopMusic();
    StopAllSFX();
}

void AudioManager::RegisterMusic() {
    for (const MusicReference& reference : MusicReferences) AddMusic(reference.Path);
    // Parameters can only be applied to registered instances, so this follows the loop.
    ApplySavedMusicParameters();
    _isMusicRegistered = true;
}

void AudioManager::AddMusic(const std::string& path) {
    // References that share a path share one instance.
    if (!MusicInstances.contains(path)) MusicInstances[path] = std::make_shared<AudioInstance>(path, AudioType::MUSIC);
}

void AudioManager::UpdateMusic(MusicID musicId) {
    // An unchanged id returns early, so a piece plays on without restarting between worlds that
    // share it. While music is off the id is not recorded, and a later call can still start it.
    if (!IsMusicOn || musicId == _currentMusicId) return;
    StopMusic();
    _currentMusicId = musicId;
    const auto reference = std::ranges::find(MusicReferences, musicId, &MusicReference::MusicId);
    // An id without a reference is accepted: the previous music has stopped and silence follows.
    if (reference != MusicReferences.end()) PlayMusic(reference->Path);
}

void AudioManager::PlayMusic(const std::string& path) {
    if (!IsMusicOn) return;
    if (!MusicInstances.contains(path)) Log::Warning("AudioManager - Music instance not registered yet! ({})", path);
    // An unregistered path is still played; it is added here after the warning.
    AddMusic(path);
    MusicInstances[path]->Start();
}

void AudioManager::StopMusic() {
    for (const auto& [path, music] : MusicInstances) {
        if (music->IsPlaying) music->Stop();
    }
}

void AudioManager::UpdateMusicParameter(const std::string& musicPath, const std::string& parameterName, float value,
                                        float tweenTime) {
    if (!MusicInstances.contains(musicPath))
        return Log::Warning("Music you want to update the parameters from is not registered!");
    // The final value is saved before the glide begins, so leaving halfway keeps the target and
    // not a value in between.
    SaveManager::Instance()->SaveMusicData(musicPath, parameterName, value);

    const auto music = MusicInstances[musicPath];
    // There is one glide for each pair of music and parameter, and a new one takes over from the
    // current value. If a glide from 0 to 1 is interrupted at 0.4 by a target of 0, it runs from
    // 0.4 back to 0.
    Tween& glide = _parameterTweens[{musicPath, parameterName}];
    glide.Cancel();
    glide = Tween::Value(Object(), music->GetParameterValue(parameterName), value, tweenTime,
                         [music, parameterName](float step) { music->SetParameter(parameterName, step); });
}

void AudioManager::ApplySavedMusicParameters() {
    // A glide left running would overwrite the values set below.
    for (const auto& [parameter, glide] : _parameterTweens) glide.Cancel();
    for (const auto& [path, music] : MusicInstances) {
        // Everything returns to 0 first, because a save lists only the parameters it has stored.
        // One left at 1 by another slot would otherwise carry over into a slot that does not
        // mention it.
        for (const SoundParameter& parameter : music->GetParameters()) music->SetParameter(parameter.name, 0);
    }

    const auto saves = SaveManager::Instance();
    if (!saves || !saves->currentSaveData) return;
    for (const SaveDataMusic& saved : saves->currentSaveData->saveDataMusic) {
        // Saved music that is no longer registered is skipped.
        if (!MusicInstances.contains(saved.MusicName)) continue;
        for (const ParameterData& parameter : saved.Parameters) {
            MusicInstances[saved.MusicName]->SetParameter(parameter.Name, parameter.Value);
        }
    }
}

float AudioManager::MusicVolume() {
    // Full volume applies until the player chooses one, and a stored value outside 0 to 1 is
    // clamped, so 1.5 reads as 1.
    return Clamp01(Preferences::GetFloat(kMusicVolume, 1));
}

float AudioManager::SFXVolume() {
    return Clamp01(Preferences::GetFloat(kSFXVolume, 1));
}

void AudioManager::SetMusicVolume(float volume) {
    Preferences::SetFloat(kMusicVolume, Clamp01(volume));
    // Silent pieces are updated too, not just the one playing.
    for (const auto& [path, music] : MusicInstances) music->SetVolume(MusicVolume());
}

void AudioManager::SetSFXVolume(float volume) {
    Preferences::SetFloat(kSFXVolume, Clamp01(volume));
    // Loops that are already fading out have left this map and finish their fade undisturbed.
    for (auto& [path, loop] : _loopingSFXInstances) loop.SetVolume(SFXVolume());
}

}  // namespace game
