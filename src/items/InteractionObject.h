#pragma once

#include "foundation/Prelude.h"
#include "items/ItemTypes.h"
#include "world/transitions/TransitionType.h"

namespace game {

/// The main interaction of a state and, for a portal, where it leads and how.
struct InteractionObject {
    static void Describe(Type<InteractionObject>& type);

    int inventoryItemIdsToRemoveAmount() const { return static_cast<int>(inventoryItemIdsToRemove.size()); }
    void SetInventoryItemIdsToRemoveAmount(int amount) { inventoryItemIdsToRemove.resize(std::max(amount, 0)); }

    ColliderType colliderType = ColliderType::BOX;
    InteractionType interactionType = InteractionType::SECONDARY;
    /// A portal's destination world, or "Back".
    std::string interactionString;
    /// A portal's entrance (above 20, a tile's info id), or a minigame's number.
    int interactionInt = 0;
    int portalOverrideIndex = -1;
    int forceOrientation = -1;
    TransitionType transitionType = TransitionType::DEFAULT;
    int transitionInt = 0;
    Color transitionColor = Color::White();
    bool clearInventory = false;
    bool clearAllInventory = true;
    std::vector<int> inventoryItemIdsToRemove;
    std::string epigraphID;
    bool removeUnusedAssets = false;
};

}  // namespace game
