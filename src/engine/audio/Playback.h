#pragma once

#include "engine/audio/SoundCatalogue.h"
#include "engine/audio/SoundInstance.h"
#include "engine/audio/Stream.h"

namespace engine {

/// What a SoundInstance stands for. It keeps its own time, so it behaves alike with and without an output.
class Playback {
public:
    Playback(std::string path, std::shared_ptr<SoundEvent> event);

    const std::string& Path() const { return path_; }
    const SoundEvent& Event() const { return *event_; }
    PlaybackState State() const { return state_; }
    double Position() const { return position_; }
    float Volume() const { return volume_; }
    bool IsPaused() const { return paused_; }
    bool IsSpent() const { return released_ && state_ == PlaybackState::Stopped; }
    float Parameter(const std::string& name) const;

    /// Heard only when it is given the folder with its files.
    void Start(const std::optional<std::filesystem::path>& folder);
    void Stop(StopMode mode);
    void Release() { released_ = true; }
    void SetVolume(float volume);
    void SetPaused(bool paused);
    void SetParameter(const std::string& name, float value);
    /// Goes on in silence, for when the output closes.
    void Mute() { stream_.reset(); }
    void Step(float seconds);

private:
    void ApplyGains();

    std::string path_;
    std::shared_ptr<SoundEvent> event_;
    const SoundTake* take_ = nullptr;
    std::unique_ptr<Stream> stream_;
    std::map<std::string, float> parameters_;
    PlaybackState state_ = PlaybackState::Stopped;
    double position_ = 0;
    float volume_ = 1;
    float fade_ = 1;
    bool paused_ = false;
    bool released_ = false;
};

}  // namespace engine
