/*
 * Moves all playbacks on in the frame's audio phase, then drops those that are released and
 * stopped. One mixer, made on first use and destroyed at shutdown, holds them; asset checks ask
 * its catalogue about sound paths.
 */
#include "engine/audio/Mixer.h"

#include "engine/base/AssetChecks.h"
#include "engine/base/Startup.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

std::unique_ptr<Mixer> mixer;

void Step() {
    if (!mixer) return;
    for (auto& [id, playback] : mixer->playbacks) playback.Step(Time::UnscaledDelta());
    std::erase_if(mixer->playbacks, [](const auto& entry) { return entry.second.IsSpent(); });
}

std::string CheckPath(const std::string& path) {
    SoundCatalogue& catalogue = Mixer::Get().catalogue;
    return catalogue.Find(path) ? "" : catalogue.DescribeUnknown(path);
}

}  // namespace

ON_STARTUP {
    Frame::AddSystem(FramePhase::Audio, Step);
    Frame::AddShutdown([] { mixer.reset(); });
    AssetChecks::SetValidator(Check::AudioEvent, CheckPath);
}

Mixer& Mixer::Get() {
    if (!mixer) mixer = std::make_unique<Mixer>();
    return *mixer;
}

Playback* Mixer::Find(uint64_t id) {
    const auto found = playbacks.find(id);
    // A spent playback stays in the map until the next Step, so it has to be hidden here.
    return found == playbacks.end() || found->second.IsSpent() ? nullptr : &found->second;
}

}  // namespace engine
