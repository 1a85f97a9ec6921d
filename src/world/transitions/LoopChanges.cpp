/*
 * Compares the looping sounds before and after an action, and can later reverse the difference
 * with fades.
 */
#include "world/transitions/LoopChanges.h"

#include "core/audio/AudioManager.h"
#include "core/audio/Loops.h"

namespace game {

constexpr float kCrossFadeTime = 0.5f;

LoopChanges LoopChanges::During(const Action& change) {
    const std::vector<std::string> before = AudioManager::Instance()->LoopingPaths();
    change();
    const std::vector<std::string> after = AudioManager::Instance()->LoopingPaths();

    LoopChanges changes;
    // set_difference needs both lists sorted. Going from {a, b} to {b, c} gives started {c} and
    // stopped {a}; a loop that plays throughout is in neither.
    std::ranges::set_difference(after, before, std::back_inserter(changes.started));
    std::ranges::set_difference(before, after, std::back_inserter(changes.stopped));
    return changes;
}

void LoopChanges::Undo() const {
    for (const std::string& path : started) Loops::Stop(path, kCrossFadeTime);
    for (const std::string& path : stopped) Loops::Start(path, kCrossFadeTime);
}

}  // namespace game
