/*
 * Describes an achievement for scene data and passes its unlocking on to the services manager,
 * which must exist whenever the id is not empty.
 */
#include "core/services/Achievement.h"

#include "core/services/ServicesManager.h"

namespace game {

void Achievement::Describe(Type<Achievement>& type) {
    type.Field("AchievementId", &Achievement::AchievementId)
        .Field("AndroidId", &Achievement::AndroidId)
        .Shorthand("AndroidId");
}

void Achievement::Unlock() const {
    if (!GetId().empty()) ServicesManager::Instance()->UnlockAchievement(GetId());
}

}  // namespace game
