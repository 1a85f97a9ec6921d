#pragma once

#include "content/suburbs/TileWithLaser.h"

namespace game {

/// The burnt-out car, where the beam lands once the mirror turns it.
class BurningCarTile : public TileWithLaser {
public:
    static void Describe(Type<BurningCarTile>& type);

    void SetLaser() override;
    bool HasZoomedOnLaserZoom();

    /// FOLLOWUP while the beam lies on it, SUCCESS once its close-up has been seen.
    Ref<Item> ZoomAreaItem;
};

}  // namespace game
