/*
 * Sets other items to a given state and, for a second list, follows up with an interaction or a
 * refreshed monologue. Validate goes over the same two lists beforehand and passes each target
 * with the wanted state to ItemChecks.
 */
#include "items/modules/ModuleCondition.h"

#include "engine/base/AssetChecks.h"
#include "items/Item.h"
#include "items/authoring/ItemChecks.h"
#include "world/InteractionManager.h"

namespace game {

REGISTER_COMPONENT(ModuleCondition);

void ModuleCondition::Describe(Type<ModuleCondition>& type) {
    type.Base<TriggerTimeModule>()
        .Field("itemsToChange", &ModuleCondition::itemsToChange)
        .Field("itemsToChangeAndTrigger", &ModuleCondition::itemsToChangeAndTrigger)
        .Field("setToCondition", &ModuleCondition::setToCondition)
        .Field("onlyChangeMonologues", &ModuleCondition::onlyChangeMonologues);
}

void ModuleCondition::Validate(AssetReport& report) const {
    if (setToCondition == Condition::ANY) return;
    for (const auto* targets : {&itemsToChange, &itemsToChangeAndTrigger}) {
        for (const auto& target : *targets) ItemChecks::RequireState(*target, setToCondition, Source(), report);
    }
}

void ModuleCondition::Trigger() {
    if (!IsValid()) return;
    const auto change = [this](Item& target) {
        if (setToCondition != Condition::ANY) target.SetState(setToCondition);
    };
    // This list is finished before the first interaction, which therefore finds these items in
    // their new state. The second list is changed and triggered one item at a time.
    for (const auto& target : itemsToChange) change(*target);
    for (const auto& target : itemsToChangeAndTrigger) {
        change(*target);
        if (onlyChangeMonologues) {
            target->TriggerMonologue();
        } else {
            // A tile's module has no item, and its interaction counts as coming from the tile.
            InteractionManager::Instance()->Interact(target, !item || item->InteractedFromTile());
        }
    }
}

}  // namespace game
