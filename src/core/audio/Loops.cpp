/*
 * Guards the AudioManager's loops against double starts and needless stops. Start needs the
 * manager to exist, while Stop does nothing without one.
 */
#include "core/audio/Loops.h"

#include "core/audio/AudioManager.h"

namespace game {

void Loops::Start(const std::string& path, float fadeInTime) {
    AudioManager& audio = *AudioManager::Instance();
    if (!path.empty() && !audio.IsLooping(path)) audio.StartLoopingSFX(path, fadeInTime);
}

void Loops::Stop(const std::string& path, float fadeOutTime) {
    const auto audio = AudioManager::Instance();
    if (audio && audio->IsLooping(path)) audio->StopLoopingSFX(path, fadeOutTime);
}

}  // namespace game
