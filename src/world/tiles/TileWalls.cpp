// How a tile fades its walls and pillars for the side that it is seen from.
#include "core/UtilityManager.h"
#include "engine/render/Material.h"
#include "world/navigation/NavigationManager.h"
#include "world/tiles/Tile.h"
#include "world/tiles/WallFading.h"

namespace game {
namespace {

// Changes the alpha and keeps the rest of the colour. The materials belong to UtilityManager, so
// the fade reaches whatever is drawn with them, not just this tile.
void FadeMaterials(const MaterialListWrapper& materials, float visibility) {
    for (const auto& material : materials.MaterialList) {
        material->SetInt("_ZWrite", 1);
        material->SetColor(material->GetColor().WithAlpha(WallFading::Opacity(visibility)));
    }
}

}  // namespace

void Tile::SetWallCutoff() {
    if (hasWalls) SetWallCutoff(NavigationManager::Instance()->WorldOrientation() * kQuarterTurn);
}

void Tile::SetWallCutoff(float globalAngle) {
    // Each pass overwrites cutoffPercent and cutoffPercentPillar, so they end up with the last
    // orientation's values.
    for (int orientation = 0; orientation < kDirectionCount; ++orientation) {
        SetCutoffPerOrientation(globalAngle, orientation);
    }
}

// Drops fractions of a degree, so 89.7 counts as 89. At 135 degrees, side 0 is 1.5 quarters round:
// its visibility is 2 - 1.5 = 0.5, and its alpha (0.5 - 0.2) / 0.8 = 0.375.
void Tile::SetCutoffPerOrientation(float globalAngle, int orientation) {
    const float wholeDegrees = std::trunc(globalAngle);
    cutoffPercent = WallFading::WallVisibility(wholeDegrees, orientation);
    cutoffPercentPillar = WallFading::PillarVisibility(wholeDegrees, orientation);
    const auto utility = UtilityManager::Instance();
    FadeMaterials(utility->wallFadeAwayMats.at(orientation), cutoffPercent);
    FadeMaterials(utility->pillarFadeAwayMats.at(orientation), cutoffPercentPillar);
}

}  // namespace game
