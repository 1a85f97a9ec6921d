#pragma once

#include "content/suburbs/TileWithLaser.h"

namespace game {

/// The dumpster's tile. Its own beam shows whenever the laser is on; opened, the dumpster sends it into the sewage,
/// whose close-up item then shows where it lands.
class GarbageBinTile : public TileWithLaser {
public:
    static void Describe(Type<GarbageBinTile>& type);

    void SetLaser() override;
    /// Also when the dumpster opens or shuts.
    void UpdateLaserSewageStatus();
    bool AlreadyZoomedOnSewage();

    Ref<Item> ZoomAreaItem;
};

}  // namespace game
