#pragma once

#include "items/zoom/IZoom.h"

namespace game {

/// Films an item for a window beside the tile.
class LandscapeZoom : public IZoom {
public:
    static void Describe(Type<LandscapeZoom>& type);

    void TweenShow(float delay) override;
    void Hide() override;
};

}  // namespace game
