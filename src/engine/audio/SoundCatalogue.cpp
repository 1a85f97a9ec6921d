/*
 * Reads catalogue.yaml into a map of shared events when one is first needed, and answers lookups
 * from it. Every access goes through All, so even a Define that comes first reads the file and
 * then replaces its entry. Events are handed out as shared pointers, so a playback keeps the one
 * it began with when its path is defined anew.
 */
#include "engine/audio/SoundCatalogue.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Values.h"
#include "engine/storage/Files.h"

namespace engine {

void SoundTake::Describe(Type<SoundTake>& type) {
    type.Field("seconds", &SoundTake::seconds).Field("files", &SoundTake::files);
}

void SoundEvent::Describe(Type<SoundEvent>& type) {
    type.Field("takes", &SoundEvent::takes)
        .Field("loops", &SoundEvent::loops)
        .Field("release", &SoundEvent::release)
        .Field("parameters", &SoundEvent::parameters)
        .Field("enters", &SoundEvent::enters);
}

float SoundEvent::StemGain(size_t stem, float parameter) const {
    // A file without an entry plays at full gain, as does one whose upper bound is reached: with
    // bounds 0.2 and 0.6, a parameter of 0.6 gives 1 here.
    if (stem >= enters.size() || parameter >= enters[stem].y) return 1;
    return InverseLerp(enters[stem].x, enters[stem].y, parameter);
}

std::filesystem::path SoundCatalogue::Folder() const {
    return folder_.empty() ? Assets::DataFolder() / "audio" : folder_;
}

std::shared_ptr<SoundEvent> SoundCatalogue::Find(const std::string& path) {
    const auto found = All().find(path);
    // An event without takes counts as unknown, since Playback::Start divides by their number.
    return found == All().end() || found->second->takes.empty() ? nullptr : found->second;
}

std::string SoundCatalogue::DescribeUnknown(const std::string& path) {
    std::vector<std::string> paths;
    for (const auto& entry : All()) paths.push_back(entry.first);
    return UnknownName("sound", path, paths);
}

void SoundCatalogue::Define(const std::string& path, SoundEvent event) {
    All()[path] = std::make_shared<SoundEvent>(std::move(event));
}

SoundCatalogue::Events& SoundCatalogue::All() {
    if (events_) return *events_;
    // The empty map must be there before the reading: Define comes back here for each entry and
    // would otherwise start reading again without end. It also means that an unreadable file is
    // tried and reported once.
    events_.emplace();
    const std::filesystem::path file = Folder() / "catalogue.yaml";
    const std::optional<std::string> text = Files::Read(file);
    if (!text) {
        Log::Error("Cannot read the list of sounds, {}", file.string());
        return *events_;
    }
    Guarded(nullptr, [&] {
        const Yaml document = Yaml::Parse(*text, file.string());
        for (const auto& [path, event] : document.Entries()) Define(path, Read<SoundEvent>(event));
    });
    return *events_;
}

}  // namespace engine
