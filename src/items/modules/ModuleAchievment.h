#pragma once

#include "items/modules/Modules.h"

namespace game {

/// Unlocks an achievement, whatever its checks say.
class ModuleAchievment : public TriggerTimeModule {
public:
    static constexpr ModuleKind kKind = ModuleKind::Achievment;
    static void Describe(Type<ModuleAchievment>& type);

    void Trigger() override;

    std::string AchievementId;
    /// The id that is reported.
    std::string AndroidId;
};

}  // namespace game
