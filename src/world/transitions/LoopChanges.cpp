#include "world/transitions/LoopChanges.h"

#include "core/audio/AudioManager.h"

namespace game {

constexpr float kCrossFadeTime = 0.5f;

LoopChanges LoopChanges::During(const Action& change) {
    const std::vector<std::string> before = AudioManager::Instance()->LoopingPaths();
    change();
    const std::vector<std::string> after = AudioManager::Instance()->LoopingPaths();

    LoopChanges changes;
    std::ranges::set_difference(after, before, std::back_inserter(changes.started));
    std::ranges::set_difference(before, after, std::back_inserter(changes.stopped));
    return changes;
}

void LoopChanges::Undo() const {
    AudioManager& audio = *AudioManager::Instance();
    for (const std::string& path : started) {
        if (audio.IsLooping(path)) audio.StopLoopingSFX(path, kCrossFadeTime);
    }
    for (const std::string& path : stopped) {
        if (!audio.IsLooping(path)) audio.StartLoopingSFX(path, kCrossFadeTime);
    }
}

}  // namespace game
