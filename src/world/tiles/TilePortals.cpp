// The ways out of a tile that are not a step on the grid.
#include "items/Item.h"
#include "items/modules/ModuleInteraction.h"
#include "items/variants/HiddenPortalItem.h"
#include "world/tiles/Tile.h"

namespace game {

// Takes the overrides from the coordinate object in TileData, so both must be set before a click
// is resolved.
InteractionObject Tile::GetInteractionObject(const InteractionObject& clickedInteraction) {
    return Redirect(clickedInteraction, *TileData->coordinateObject);
}

// Swaps a portal's destination for the one that the place lists at portalOverrideIndex. With
// overridePortalTo {"", "cave"}, index 1 leads to "cave", while 0 (empty), 2 (past the end) and -1
// return the clicked interaction as it came.
InteractionObject Tile::Redirect(const InteractionObject& clickedInteraction, const CoordinateObject& place) {
    const int index = clickedInteraction.portalOverrideIndex;
    if (!place.doOverridePortal || index < 0 || index >= std::ssize(place.overridePortalTo) ||
        place.overridePortalTo[index].empty()) {
        return clickedInteraction;
    }
    InteractionObject redirected;
    redirected.interactionType = clickedInteraction.interactionType;
    redirected.interactionString = place.overridePortalTo[index];
    // Runs parallel to overridePortalTo and must reach as far, since at() throws past the end.
    redirected.interactionInt = place.overridePortalInt.at(index);
    redirected.forceOrientation = clickedInteraction.forceOrientation;
    redirected.transitionType = clickedInteraction.transitionType;
    redirected.transitionInt = clickedInteraction.transitionInt;
    redirected.transitionColor = clickedInteraction.transitionColor;
    redirected.epigraphID = clickedInteraction.epigraphID;
    redirected.removeUnusedAssets = clickedInteraction.removeUnusedAssets;
    return redirected;
}

bool Tile::IsPortalItemAvailableInDirection(int direction) const {
    Ref<Item> portalItem;
    return IsPortalItemAvailableInDirection(direction, portalItem);
}

// Finds the first item in allItems that is a portal by direction, leads that way and shows its
// arrow. Null entries and items without an interaction are passed over. When nothing fits,
// portalItem becomes null, so the caller's earlier value does not survive.
bool Tile::IsPortalItemAvailableInDirection(int direction, Ref<Item>& portalItem) const {
    const auto found = std::ranges::find_if(allItems, [direction](Ref<Item> item) {
        const auto interaction = item ? item->Interaction() : nullptr;
        if (!interaction) return false;
        const InteractionObject& portal = interaction->interactionObject;
        return portal.interactionType == InteractionType::PORTAL &&
               portal.transitionType == TransitionType::DIRECTION && portal.transitionInt == direction &&
               item->IsArrowVisible();
    });
    portalItem = found == allItems.end() ? nullptr : *found;
    return found != allItems.end();
}

// Matches on the item's own Direction, where the search above reads the interaction.
bool Tile::IsHiddenPortalItemAvailableInDirection(int direction, Ref<Item>& portalItem) const {
    const auto found = std::ranges::find_if(allItems, [direction](Ref<Item> item) {
        const auto hidden = item.As<HiddenPortalItem>();
        return hidden && hidden->Direction == direction && hidden->IsArrowVisible();
    });
    portalItem = found == allItems.end() ? nullptr : *found;
    return found != allItems.end();
}

}  // namespace game
