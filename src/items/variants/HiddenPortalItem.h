#pragma once

#include "items/Item.h"

namespace game {

struct TileData;

/// An item that navigation offers as a way on when the player walks in its direction.
class HiddenPortalItem : public Item {
public:
    static void Describe(Type<HiddenPortalItem>& type);

    virtual std::shared_ptr<TileData> GetDestination() { return nullptr; }

    /// A grid direction, or -1 for none.
    int Direction = -1;
};

}  // namespace game
