#pragma once

#include "items/Item.h"

namespace game {

class TileWithMailbox;

/// One place in a mailbox for a carved figure. A figure dropped in stays there until it is taken back out.
class StreetsMailboxPlaceholderItem : public Item {
public:
    static void Describe(Type<StreetsMailboxPlaceholderItem>& type);

    /// A drop that fits tells the mailbox.
    Ref<InteractableItem> CorrectTarget(Ref<InteractableItem> source, bool fromTile) override;
    /// The figure is back in the inventory: this place and its record are empty.
    void FeedbackInventoryAdded() override;

    Ref<TileWithMailbox> tile;
    /// The figure it holds; 0 when empty.
    int inventoryRefId = 0;
};

}  // namespace game
