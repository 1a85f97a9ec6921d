/*
 * Relights the scene for the length of one camera's picture. Before culling, the masks of the
 * tagged lights are saved and emptied and ZoomLight is opened to every layer; after rendering, the
 * masks go back and ZoomLight goes dark. Follow supplies the tile and side that the wall cutoff is
 * worked out from.
 */
#include "items/zoom/ZoomCameraLighting.h"

#include "engine/render/Light.h"
#include "world/data/Coordinate.h"
#include "world/tiles/Tile.h"

namespace game {

REGISTER_COMPONENT(ZoomCameraLighting);

void ZoomCameraLighting::Describe(Type<ZoomCameraLighting>& type) {
    type.Base<Component>().Field("ZoomLight", &ZoomCameraLighting::ZoomLight, Check::Required);
}

void ZoomCameraLighting::OnCreate() {
    for (const auto& object : Scenes::FindObjectsWithTag("Light")) {
        if (Light* light = object->Get<Light>()) _defaultLights.push_back(light);
    }
    // Slot i of the masks belongs to light i, so a light that has since gone is skipped but keeps
    // its place.
    _cullingMasks.resize(_defaultLights.size());
}

void ZoomCameraLighting::Follow(SceneObject& target, int orientation) {
    tile = target.GetInParents<Tile>();
    worldOrientation = orientation;
}

void ZoomCameraLighting::OnPreCull() {
    for (size_t i = 0; i < _defaultLights.size(); ++i) {
        if (_defaultLights[i]) _cullingMasks[i] = std::exchange(_defaultLights[i]->cullingMask, {});
    }
    ZoomLight->cullingMask = LayerMask::All();
    // Not simply all solid: the nearest pillar would stand in the picture. The world camera fades them back itself.
    if (tile && tile->hasWalls) tile->SetWallCutoff(worldOrientation * kQuarterTurn);
}

void ZoomCameraLighting::OnPostRender() {
    for (size_t i = 0; i < _defaultLights.size(); ++i) {
        if (_defaultLights[i]) _defaultLights[i]->cullingMask = _cullingMasks[i];
    }
    ZoomLight->cullingMask = {};
}

}  // namespace game
