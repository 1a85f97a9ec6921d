/*
 * Registers the fields of a state's main interaction by name, so that the type description can
 * reach them; no other logic runs here. `interactionType` also serves as the shorthand.
 */
#include "items/InteractionObject.h"

namespace game {

void InteractionObject::Describe(Type<InteractionObject>& type) {
    // The names are strings of their own: renaming a member leaves its described name as it was,
    // and a new member stays out of the description until it gets a line here.
    type.Shorthand("interactionType")
        .Field("colliderType", &InteractionObject::colliderType)
        .Field("interactionType", &InteractionObject::interactionType)
        .Field("interactionString", &InteractionObject::interactionString)
        .Field("interactionInt", &InteractionObject::interactionInt)
        .Field("portalOverrideIndex", &InteractionObject::portalOverrideIndex)
        .Field("forceOrientation", &InteractionObject::forceOrientation)
        .Field("transitionType", &InteractionObject::transitionType)
        .Field("transitionInt", &InteractionObject::transitionInt)
        .Field("transitionColor", &InteractionObject::transitionColor)
        .Field("clearInventory", &InteractionObject::clearInventory)
        .Field("clearAllInventory", &InteractionObject::clearAllInventory)
        .Field("inventoryItemIdsToRemove", &InteractionObject::inventoryItemIdsToRemove)
        .Field("epigraphID", &InteractionObject::epigraphID, Check::TextKey)
        .Field("removeUnusedAssets", &InteractionObject::removeUnusedAssets);
}

}  // namespace game
