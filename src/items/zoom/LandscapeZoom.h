#pragma once

#include "items/zoom/IZoom.h"

namespace game {

/// Films an item for a window beside the tile.
class LandscapeZoom : public IZoom {
public:
    static void Describe(Type<LandscapeZoom>& type);

    /// Rests the camera while the whole tile turns or slides: the picture would be the same, at a high price.
    void LateUpdate() override;
    void Build(const ZoomShot& shot) override;
    void TweenShow(float delay) override;
    void Hide() override;

private:
    bool isFilming = false;
    /// None until the first picture has been asked for.
    std::optional<Mat4> lastTilePose;
};

}  // namespace game
