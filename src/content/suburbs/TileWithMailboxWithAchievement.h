#pragma once

#include "content/suburbs/TileWithMailbox.h"
#include "core/services/Achievement.h"

namespace game {

/// A mailbox that also knows a second family who lived there, whose figures earn an achievement.
class TileWithMailboxWithAchievement : public TileWithMailbox {
public:
    static void Describe(Type<TileWithMailboxWithAchievement>& type);

    void CheckMailbox(int lastPlaced, bool fromTile) override;

    std::vector<int> AchievementInventoryIds;
    game::Achievement Achievement;
};

}  // namespace game
