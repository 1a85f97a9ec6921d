/*
 * Turns a view angle into a visibility, by one curve for walls and another for pillars, and passes
 * it to Cutoff, which sets the material's opacity and switches the cut-down piece.
 */
#include "world/tiles/Wall.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "items/Item.h"
#include "items/MeshObject.h"
#include "world/tiles/WallFading.h"

namespace game {

constexpr float kShowCutWallBelow = 0.5f;

REGISTER_COMPONENT(Wall);
REGISTER_COMPONENT(Pillar);

void Wall::Describe(Type<Wall>& type) {
    type.Base<Component>()
        .Field("item", &Wall::item, Check::Required)
        .Field("orientation", &Wall::orientation)
        .Field("cutWall", &Wall::cutWall)
        .Field("lockWall", &Wall::lockWall)
        .Field("replacementWall", &Wall::replacementWall)
        .Field("activeCutWall", &Wall::activeCutWall)
        .Method("SetCutoff", &Wall::SetCutoff)
        .Method("Cutoff", &Wall::Cutoff);
}

void Wall::SetCutoff(float globalAngle) {
    cutoffPercent = WallFading::WallVisibility(globalAngle, orientation);
    Cutoff(cutoffPercent);
}

// The two effects use different scales: 0.4 gives an opacity of (0.4 - 0.2) / 0.8 = 0.25, but the
// cut-down piece goes by the plain 0.4, which is below 0.5 and shows it.
void Wall::Cutoff(float value) {
    if (item->manipulator) item->meshObject->mesh->SharedMaterial()->SetFloat("_Opacity", WallFading::Opacity(value));
    if (cutWall && activeCutWall) cutWall->SetActive(value < kShowCutWallBelow);
}

void Pillar::Describe(Type<Pillar>& type) {
    type.Base<Wall>();
}

// At 225 degrees and orientation 0, a pillar is back at 0.5 while a wall is still at 0.
void Pillar::SetCutoff(float globalAngle) {
    cutoffPercent = WallFading::PillarVisibility(globalAngle, orientation);
    Cutoff(cutoffPercent);
}

}  // namespace game
