/*
 * Announces under the module's id that it is playing, so that saving and player movement can be
 * held back, and withdraws this when it stops or is disabled.
 */
#include "items/modules/PrimaryModule.h"

#include "core/UtilityManager.h"
#include "world/InteractionManager.h"

namespace game {

void PrimaryModule::Describe(Type<PrimaryModule>& type) {
    type.Base<TriggerTimeModule>().Field("blocksPlayerMovementWhilePlaying",
                                         &PrimaryModule::blocksPlayerMovementWhilePlaying);
}

void PrimaryModule::MarkPlaying(bool holdsBackSaves) {
    if (holdsBackSaves) UtilityManager::Instance()->MarkAnimationAsActive(moduleId);
    if (blocksPlayerMovementWhilePlaying)
        InteractionManager::Instance()->itemsWhichAreBlockingMovement.insert(moduleId);
}

void PrimaryModule::MarkStopped() {
    // Disabling also leads here, perhaps when a manager no longer exists, so each is looked up and
    // tested first. Both marks are withdrawn regardless of the flags, so the caller need not
    // remember how MarkPlaying was called.
    if (const auto utility = UtilityManager::RegisteredInstance()) utility->MarkAnimationAsInactive(moduleId);
    if (const auto controller = InteractionManager::RegisteredInstance())
        controller->itemsWhichAreBlockingMovement.erase(moduleId);
}

}  // namespace game
