#pragma once

#include "content/suburbs/TileWithLaser.h"

namespace game {

/// The tile of the school gate and the street mirror: the beam runs straight past, or the mended mirror turns it.
class GateToSchoolTile : public TileWithLaser {
public:
    static void Describe(Type<GateToSchoolTile>& type);

    void SetLaser() override;
    /// Shows the straight beam or the turned one, as the flags say; shared with the mirror.
    static void ShowBeams(SceneObject& straight, const std::vector<Ref<SceneObject>>& turned);

    /// The beam after the mirror.
    std::vector<Ref<SceneObject>> deflectedLasers;
};

}  // namespace game
