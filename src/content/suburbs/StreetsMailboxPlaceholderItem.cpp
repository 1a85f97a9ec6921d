/*
 * Ties one place in the mailbox to its tile: a fitting drop stores the figure's id and has the
 * tile check, and taking the figure back clears both.
 */
#include "content/suburbs/StreetsMailboxPlaceholderItem.h"

#include "content/suburbs/TileWithMailbox.h"

namespace game {

REGISTER_COMPONENT(StreetsMailboxPlaceholderItem);

void StreetsMailboxPlaceholderItem::Describe(Type<StreetsMailboxPlaceholderItem>& type) {
    type.Base<Item>().Field("tile", &StreetsMailboxPlaceholderItem::tile, Check::Required);
}

Ref<InteractableItem> StreetsMailboxPlaceholderItem::CorrectTarget(Ref<InteractableItem> source, bool fromTile) {
    const Ref<InteractableItem> target = Item::CorrectTarget(source, fromTile);
    // Without a target the held id stays as it was.
    if (target) {
        // Stored before the check, which reads the ids back from the placeholders.
        inventoryRefId = source->refId;
        tile->CheckMailbox(inventoryRefId, fromTile);
    }
    return target;
}

void StreetsMailboxPlaceholderItem::FeedbackInventoryAdded() {
    Item::FeedbackInventoryAdded();
    inventoryRefId = 0;
    tile->ClearPlaceholder(*this);
}

}  // namespace game
