/*
 * Holds the settings of an item's interaction and answers questions about them. ForcePlay passes
 * the owning item to the InteractionManager, while the other methods look up a close-up container
 * or compare an orientation with the authored ones. The orientation rules themselves live in
 * Orientations.
 */
#include "items/modules/ModuleInteraction.h"

#include "items/Item.h"
#include "items/Orientations.h"
#include "items/closeups/Container.h"
#include "items/closeups/Layout.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"

namespace game {

REGISTER_COMPONENT(ModuleInteraction);

void ModuleInteraction::Describe(Type<ModuleInteraction>& type) {
    type.Base<Module>()
        .Shorthand("interactionObject")
        .Field("interactionObject", &ModuleInteraction::interactionObject)
        .Field("possibleOrientation", &ModuleInteraction::possibleOrientation)
        .Field("preferedOrientation", &ModuleInteraction::preferedOrientation)
        .Field("triggerType", &ModuleInteraction::triggerType)
        .Field("useObjectviewerAlt", &ModuleInteraction::useObjectviewerAlt)
        .Field("altObjectViewerId", &ModuleInteraction::altObjectViewerId)
        .Field("itemToZoomOnDragId", &ModuleInteraction::itemToZoomOnDragId)
        .Field("twinItemId", &ModuleInteraction::twinItemId)
        .Field("inventoryOverrideId", &ModuleInteraction::inventoryOverrideId)
        .Field("disableAfterPickUp", &ModuleInteraction::disableAfterPickUp)
        .Field("startoutHidden", &ModuleInteraction::startoutHidden)
        .Field("hideChildrenAfter", &ModuleInteraction::hideChildrenAfter)
        .Field("isDefaultActive", &ModuleInteraction::isDefaultActive)
        .Field("hasCustomAction", &ModuleInteraction::hasCustomAction)
        .Field("holdMainInteraction", &ModuleInteraction::holdMainInteraction)
        .Field("audioEvent", &ModuleInteraction::audioEvent, Check::AudioEvent)
        .Field("inventoryRefId", &ModuleInteraction::inventoryRefId);
}

void ModuleInteraction::ForcePlay(bool triggeredFromOtherItem) {
    // The item is tested first, so a module without one does nothing and its checks are not
    // evaluated. The interaction is passed on as coming from the tile, whatever
    // triggeredFromOtherItem says.
    if (item && IsValid())
        InteractionManager::Instance()->TriggerInteract(item, triggeredFromOtherItem, /*fromTile=*/true);
}

Ref<Container> ModuleInteraction::GetLayoutContainer(int id) const {
    const auto layout = UIManager::Instance()->currentLayout;
    // A negative id stands for this module's own: -1 looks up moduleId, while 0 is looked up as 0.
    // The result is null when no layout is current, so callers have to test it.
    return layout ? layout->GetContainer(id < 0 ? moduleId : id) : nullptr;
}

bool ModuleInteraction::IsOrientationPossible(int orientation) const {
    return Orientations::Allows(possibleOrientation, orientation);
}

// The closest orientation travels back through the reference, beside the yes or no that is
// returned.
bool ModuleInteraction::IsOrientationPrefered(int orientation, int& closest) const {
    return Orientations::Prefers(preferedOrientation, orientation, closest);
}

}  // namespace game
