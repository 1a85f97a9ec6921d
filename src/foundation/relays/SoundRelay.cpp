/*
 * Plays, loops and stops sounds through the audio manager; scene data supplies the paths and each
 * call an index into them.
 */
#include "foundation/relays/SoundRelay.h"

#include "core/audio/AudioManager.h"

namespace game {

void SoundRelay::Describe(Type<SoundRelay>& type) {
    type.Base<Component>()
        .Field("AudioPaths", &SoundRelay::AudioPaths, Check::AudioEvent)
        .Method("PlaySFX", &SoundRelay::PlaySFX)
        .Method("StartLoopingSFX", &SoundRelay::StartLoopingSFX)
        .Method("StopLoopingSFX", &SoundRelay::StopLoopingSFX);
}

void SoundRelay::PlaySFX(int pathIndex) {
    AudioManager::Instance()->PlayOneshot(AudioPaths.at(pathIndex));
}
void SoundRelay::StartLoopingSFX(int pathIndex) {
    AudioManager::Instance()->StartLoopingSFX(AudioPaths.at(pathIndex));
}
// A loop is stopped by its path, not by a handle, so the index must lead to the path that
// StartLoopingSFX() used.
void SoundRelay::StopLoopingSFX(int pathIndex) {
    AudioManager::Instance()->StopLoopingSFX(AudioPaths.at(pathIndex));
}

}  // namespace game
