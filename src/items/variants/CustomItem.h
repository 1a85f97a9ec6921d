#pragma once

#include "items/Item.h"

namespace game {

/// A starting point for items with code of their own. Unlike an Item, it keeps its tweens when the tile departs.
class CustomItem : public Item {
public:
    static void Describe(Type<CustomItem>& type);

    void TilePhaseChange(TilePhase /*phase*/) override {}
};

}  // namespace game
