#include "devtools/AudioSettings.h"

#include "core/audio/AudioManager.h"
#include "devtools/SettingsManager.h"

namespace game {

REGISTER_COMPONENT(AudioSettings);

void AudioSettings::Describe(Type<AudioSettings>& type) {
    type.Base<Component>();
}

void AudioSettings::Init() {
    Check();
    musicIds.clear();
    for (const MusicReference& music : AudioManager::Instance()->MusicReferences) musicIds.push_back(music.Path);
}

void AudioSettings::Check() {
    Object().SetActive(SettingsManager::Instance()->Check(Settings::ShowMusicControls));
}

}  // namespace game
