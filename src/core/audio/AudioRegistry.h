#pragma once

#include "core/audio/AudioRegistryInstance.h"

namespace game {

/// Named music and loops that belong to one scene, beside those of the AudioManager.
class AudioRegistry : public Component {
public:
    using Sound = std::shared_ptr<AudioRegistryInstance>;

    explicit AudioRegistry(Vec3 sourcePosition = Vec3(0)) : sourcePosition(sourcePosition) {}
    static void Describe(Type<AudioRegistry>& type);
    void OnDisable() override;
    void OnDestroy() override;

    /// The first one registered becomes `current`.
    Sound RegisterMusic(const std::string& name, const std::string& path, bool setAsCurrentOnPlay = false,
                        bool forceChange = false);
    Sound RegisterLoopingSFX(const std::string& path, bool setAsCurrentOnPlay = false, bool doOverwrite = false);
    bool IsRegistered(const std::string& name) const { return _music.contains(name); }
    Sound GetMusic(const std::string& name) const { return IsRegistered(name) ? _music.at(name) : nullptr; }

    /// Without a name, these mean the current music.
    void PlayMusic();
    /// An unknown path is only registered.
    void PlayMusic(const std::string& path);
    void StopMusic() { Stop(current); }
    void StopMusic(const std::string& name) { Stop(GetMusic(name)); }
    void StopAllMusic();
    bool IsPlaying() const { return current && current->isPlaying; }
    bool IsPlaying(const std::string& name) const { return IsRegistered(name) && GetMusic(name)->isPlaying; }
    void UpdateParameter(const std::string& name, float value);
    void UpdateParameter(const std::string& musicName, const std::string& name, float value);
    float GetParameter(const std::string& name) const { return ParameterOf(current, name); }
    float GetParameter(const std::string& musicName, const std::string& name) const {
        return ParameterOf(GetMusic(musicName), name);
    }

    /// A one-shot, skipped while the same one has only just begun.
    void Play(const std::string& path);
    void PlayLoopingSFX(const std::string& path);
    void StopLoopingSFX(const std::string& path);

    Vec3 sourcePosition;
    Sound current;

private:
    static void Stop(const Sound& sound);
    static float ParameterOf(const Sound& sound, const std::string& name);
    static Sound Replace(Sound& slot, const std::string& name, const std::string& path, bool setAsCurrent);

    std::map<std::string, Sound> _music;
    std::map<std::string, Sound> _loops;
    SoundInstance _lastOneshot;
    std::string _lastOneshotPath;
};

}  // namespace game
