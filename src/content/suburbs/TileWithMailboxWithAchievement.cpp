/*
 * Adds a second set of figures to the mailbox check. It is counted in the same way as the first,
 * but apart from it, so it can be met whether or not the mailbox has opened.
 */
#include "content/suburbs/TileWithMailboxWithAchievement.h"

namespace game {

REGISTER_COMPONENT(TileWithMailboxWithAchievement);

void TileWithMailboxWithAchievement::Describe(Type<TileWithMailboxWithAchievement>& type) {
    type.Base<TileWithMailbox>()
        .Field("AchievementInventoryIds", &TileWithMailboxWithAchievement::AchievementInventoryIds)
        .Field("Achievement", &TileWithMailboxWithAchievement::Achievement);
}

void TileWithMailboxWithAchievement::CheckMailbox(int lastPlaced, bool fromTile) {
    TileWithMailbox::CheckMailbox(lastPlaced, fromTile);
    // Without an achievement id the second set is not counted.
    if (Achievement.GetId().empty()) return;
    if (CountHeld(AchievementInventoryIds) >= std::ssize(figurePlaceholders)) Achievement.Unlock();
}

}  // namespace game
