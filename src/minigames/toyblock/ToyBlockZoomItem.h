#pragma once

#include "items/Item.h"

namespace game {

/// The close-up of one of the three clue blocks, each of which shows a figure of the toy block.
class ToyBlockZoomItem : public Item {
public:
    static void Describe(Type<ToyBlockZoomItem>& type);

    void FlagAsSeen();

    /// 0 to 2.
    int ToyblocksIndex = 0;
};

}  // namespace game
