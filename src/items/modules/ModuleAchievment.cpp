/*
 * Reports AndroidId to the services when triggered, and does nothing if that id is empty.
 */
#include "items/modules/ModuleAchievment.h"

#include "core/services/ServicesManager.h"

namespace game {

REGISTER_COMPONENT(ModuleAchievment);

void ModuleAchievment::Describe(Type<ModuleAchievment>& type) {
    type.Base<TriggerTimeModule>()
        .Shorthand("AndroidId")
        .Field("AchievementId", &ModuleAchievment::AchievementId)
        .Field("AndroidId", &ModuleAchievment::AndroidId, Check::Required);
}

void ModuleAchievment::Trigger() {
    // No earlier call is remembered, so triggering again reports the id again.
    if (!AndroidId.empty()) ServicesManager::Instance()->UnlockAchievement(AndroidId);
}

}  // namespace game
