#pragma once

#include "engine/audio/Output.h"
#include "engine/audio/Playback.h"
#include "engine/base/Event.h"

namespace engine {

/// Everything behind Audio and SoundInstance, for this library's own use.
struct Mixer {
    static Mixer& Get();

    /// Null once it is released and stopped.
    Playback* Find(uint64_t id);

    SoundCatalogue catalogue;
    Event<const std::string&> started;
    /// Declared before the playbacks, so that it outlives their streams.
    std::unique_ptr<Output> output;
    std::map<uint64_t, Playback> playbacks;
};

}  // namespace engine
