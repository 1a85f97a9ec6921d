/*
 * Gives the game and its tests plain functions over the one shared mixer, which holds the output,
 * the running playbacks and the catalogue of sounds.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"

namespace engine::Audio {
namespace {

bool Open(std::unique_ptr<Output> (*open)()) {
    Mixer& mixer = Mixer::Get();
    // Playbacks are muted while the old output still exists, and that is closed before the next is
    // opened. They stay in the mixer and are not stopped here.
    for (auto& [id, playback] : mixer.playbacks) playback.Mute();
    mixer.output.reset();
    mixer.output = open();
    if (!mixer.output) Log::Warning("No sound device was found; the game will be silent.");
    return mixer.output != nullptr;
}

}  // namespace

bool OpenDevice() {
    return Open(Output::OpenDevice);
}

bool OpenLoopback() {
    return Open(Output::OpenLoopback);
}

void Mix(std::span<float> samples) {
    // Silence comes first, so the buffer is defined even when no output is open.
    std::ranges::fill(samples, 0.0f);
    if (const auto& output = Mixer::Get().output) output->Mix(samples);
}

bool HasEvent(const std::string& path) {
    return Mixer::Get().catalogue.Find(path) != nullptr;
}

std::vector<std::string> Playing() {
    std::vector<std::string> paths;
    for (const auto& [id, playback] : Mixer::Get().playbacks) {
        if (playback.State() == PlaybackState::Playing) paths.push_back(playback.Path());
    }
    return paths;
}

Event<const std::string&>& Started() {
    return Mixer::Get().started;
}

void Define(const std::string& path, float seconds, bool loops, const std::vector<std::string>& parameters) {
    Mixer::Get().catalogue.Define(path, {.takes = {{.seconds = seconds}}, .loops = loops, .parameters = parameters});
}

void UseFolder(const std::filesystem::path& folder) {
    // Replaces the whole catalogue, including what Define has added, so call this before Define.
    Mixer::Get().catalogue = SoundCatalogue(folder);
}

}  // namespace engine::Audio
