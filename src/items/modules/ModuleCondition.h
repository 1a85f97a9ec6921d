#pragma once

#include "items/modules/Modules.h"

namespace game {

/// Puts items into another state, and may tap them.
class ModuleCondition : public TriggerTimeModule {
public:
    static constexpr ModuleKind kKind = ModuleKind::Condition;
    static void Describe(Type<ModuleCondition>& type);

    void Validate(AssetReport& report) const override;
    void Trigger() override;

    std::vector<Ref<Item>> itemsToChange;
    std::vector<Ref<Item>> itemsToChangeAndTrigger;
    /// `ANY` leaves the states as they are.
    Condition setToCondition = Condition::SUCCESS;
    /// Refreshes the close-up text of the triggered items in place of tapping them.
    bool onlyChangeMonologues = false;
};

}  // namespace game
