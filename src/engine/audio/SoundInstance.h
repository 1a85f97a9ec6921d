#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class PlaybackState { Stopped, Playing, Stopping };
/// AllowFadeOut lets the event's own release play out.
enum class StopMode { AllowFadeOut, Immediate };

/// A named value that a sound reacts to.
struct SoundParameter {
    std::string name;
    float minimum = 0;
    float maximum = 1;
};

/// One playable copy of a sound event. It is only an id: an empty or stale one ignores every call.
/// The instance lives until it has been released and has stopped. Sound runs on unscaled time.
class SoundInstance {
public:
    /// An unknown path logs an error and gives an empty instance; so does an empty path, without the error.
    static SoundInstance Create(const std::string& path);

    bool IsValid() const;
    /// From the beginning, also when it is playing.
    void Start() const;
    void Stop(StopMode mode = StopMode::AllowFadeOut) const;
    void Release() const;

    float Volume() const;
    void SetVolume(float volume) const;
    bool IsPaused() const;
    void SetPaused(bool paused) const;

    std::vector<SoundParameter> Parameters() const;
    /// 0 at first, and for a name that the event does not have.
    float Parameter(const std::string& name) const;
    /// Clamped to the parameter's range.
    void SetParameter(const std::string& name, float value) const;

    /// A paused instance counts as playing.
    PlaybackState State() const;
    /// In milliseconds; wraps with a loop.
    int TimelinePosition() const;

private:
    uint64_t id_ = 0;
};

}  // namespace engine
