/*
 * Files a module under its trigger time and, if it has a reverse action, independently under its
 * reverse trigger time.
 */
#include "items/modules/ModulesLookup.h"

namespace game {

void ModulesLookup::File(TriggerTimeModule& module) {
    // A time outside the four slots is skipped; a negative one turns into a huge size_t and fails
    // the same test.
    if (const auto time = static_cast<size_t>(module.triggerTime); time < dict.size()) {
        dict[time].push_back(&module);
        hasAtleastOneModule = true;
    }
    // With trigger time 0 and reverse time 2, a module that has a reverse action lands in dict[0]
    // and reverseDict[2].
    if (const auto time = static_cast<size_t>(module.reverseTriggerTime);
        module.hasReverseAction && time < reverseDict.size()) {
        reverseDict[time].push_back(&module);
    }
}

}  // namespace game
