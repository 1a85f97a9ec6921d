/*
 * Chooses between two beams from one reading of the save. With the laser on and the dumpster shut,
 * the mirror flag picks the straight or the turned beam; in every other case both are hidden.
 */
#include "content/suburbs/GateToSchoolTile.h"

namespace game {

REGISTER_COMPONENT(GateToSchoolTile);

void GateToSchoolTile::Describe(Type<GateToSchoolTile>& type) {
    type.Base<TileWithLaser>().Field("deflectedLasers", &GateToSchoolTile::deflectedLasers);
}

void GateToSchoolTile::SetLaser() {
    ShowBeams(*laser, deflectedLasers);
}

void GateToSchoolTile::ShowBeams(SceneObject& straight, const std::vector<Ref<SceneObject>>& turned) {
    const LaserPath path = LaserPath::FromSave();
    straight.SetActive(path.Straight());
    for (const auto& beam : turned) {
        // Empty entries in the list are skipped.
        if (beam) beam->SetActive(path.Turned());
    }
}

}  // namespace game
