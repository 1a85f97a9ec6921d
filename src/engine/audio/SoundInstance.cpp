/*
 * Turns calls on an id into calls on the Playback that the mixer keeps under it. Each call looks
 * the playback up afresh, so an instance holds no pointer that could dangle once the mixer has
 * dropped it. When nothing is found, setters do nothing and getters give 0, false, Stopped or an
 * empty list.
 */
#include "engine/audio/SoundInstance.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Raised before use, so ids begin at 1 and 0 is left for the empty instance. Ids are not reused,
// so a stale one does not reach a newer sound.
uint64_t lastId = 0;

Playback* Find(uint64_t id) {
    return Mixer::Get().Find(id);
}

}  // namespace

SoundInstance SoundInstance::Create(const std::string& path) {
    Mixer& mixer = Mixer::Get();
    SoundInstance instance;
    if (auto event = mixer.catalogue.Find(path)) {
        instance.id_ = ++lastId;
        // A std::map leaves its elements in place as others come and go, so a pointer from Find
        // holds until its own playback is erased.
        mixer.playbacks.try_emplace(instance.id_, path, std::move(event));
    } else if (!path.empty()) {
        Log::Error("{}", mixer.catalogue.DescribeUnknown(path));
    }
    return instance;
}

bool SoundInstance::IsValid() const {
    return Find(id_) != nullptr;
}

void SoundInstance::Start() const {
    Playback* playback = Find(id_);
    if (!playback) return;
    Mixer& mixer = Mixer::Get();
    // Looked at on each start: a playback begun without an output stays silent until it is started
    // again with one.
    playback->Start(mixer.output ? std::optional(mixer.catalogue.Folder()) : std::nullopt);
    // Raised for silent starts too, since Start does not tell whether a stream was opened.
    mixer.started.Raise(playback->Path());
}

std::vector<SoundParameter> SoundInstance::Parameters() const {
    std::vector<SoundParameter> parameters;
    if (const Playback* playback = Find(id_)) {
        // Only the name is filled in. The range keeps its default of 0 to 1, the same that
        // Playback clamps to.
        for (const std::string& name : playback->Event().parameters) parameters.push_back({name});
    }
    return parameters;
}

void SoundInstance::Stop(StopMode mode) const {
    if (Playback* playback = Find(id_)) playback->Stop(mode);
}

void SoundInstance::Release() const {
    if (Playback* playback = Find(id_)) playback->Release();
}

void SoundInstance::SetVolume(float volume) const {
    if (Playback* playback = Find(id_)) playback->SetVolume(volume);
}

void SoundInstance::SetPaused(bool paused) const {
    if (Playback* playback = Find(id_)) playback->SetPaused(paused);
}

void SoundInstance::SetParameter(const std::string& name, float value) const {
    if (Playback* playback = Find(id_)) playback->SetParameter(name, value);
}

float SoundInstance::Volume() const {
    const Playback* playback = Find(id_);
    return playback ? playback->Volume() : 0;
}

bool SoundInstance::IsPaused() const {
    const Playback* playback = Find(id_);
    return playback && playback->IsPaused();
}

float SoundInstance::Parameter(const std::string& name) const {
    const Playback* playback = Find(id_);
    return playback ? playback->Parameter(name) : 0;
}

PlaybackState SoundInstance::State() const {
    const Playback* playback = Find(id_);
    return playback ? playback->State() : PlaybackState::Stopped;
}

int SoundInstance::TimelinePosition() const {
    const Playback* playback = Find(id_);
    // Seconds become whole milliseconds by rounding, so 1.2346 gives 1235.
    return playback ? static_cast<int>(std::lround(playback->Position() * 1000)) : 0;
}

}  // namespace engine
