#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/base/Reflection.h"

namespace engine {

/// One version of a sound: files of equal length that play together.
struct SoundTake {
    static void Describe(Type<SoundTake>& type);

    float seconds = 0;
    std::vector<std::string> files;
};

/// What the baker says of one event.
struct SoundEvent {
    static void Describe(Type<SoundEvent>& type);

    /// The gain of a take's file while the first parameter has this value.
    float StemGain(size_t stem, float parameter) const;

    std::vector<SoundTake> takes;
    bool loops = false;
    float release = 0;
    std::vector<std::string> parameters;
    /// For each file of a take, the values of the first parameter between which it fades in.
    std::vector<Vec2> enters;
    size_t timesStarted = 0;
};

/// The events in a folder of baked sounds, read on first use.
class SoundCatalogue {
public:
    /// The game's own sounds when the folder is empty.
    explicit SoundCatalogue(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

    std::filesystem::path Folder() const;
    /// Null for an unknown path.
    std::shared_ptr<SoundEvent> Find(const std::string& path);
    std::string DescribeUnknown(const std::string& path);
    void Define(const std::string& path, SoundEvent event);

private:
    using Events = std::map<std::string, std::shared_ptr<SoundEvent>>;

    Events& All();

    std::filesystem::path folder_;
    std::optional<Events> events_;
};

}  // namespace engine
