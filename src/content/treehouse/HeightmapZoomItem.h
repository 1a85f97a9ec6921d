#pragma once

#include "items/Item.h"

namespace game {

/// The height map, whose pins are one of the two clues to the treehouse's globe.
class HeightmapZoomItem : public Item {
public:
    static void Describe(Type<HeightmapZoomItem>& type);

    void FlagAsSeen();
};

}  // namespace game
