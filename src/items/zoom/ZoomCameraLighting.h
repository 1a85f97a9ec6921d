#pragma once

#include "engine/render/CameraListener.h"
#include "foundation/Prelude.h"

namespace engine {
class Light;
}  // namespace engine

namespace game {

class Tile;

/// Sits on a close-up's camera, which then sees the tile lit and walled as from its own side, however the view is
/// turned.
class ZoomCameraLighting : public Component, public CameraListener {
public:
    static void Describe(Type<ZoomCameraLighting>& type);

    void OnCreate() override;
    void OnPreCull() override;
    void OnPostRender() override;

    /// Names what the camera films, and from which side.
    void Follow(SceneObject& target, int orientation);

    /// Shines for this camera alone.
    Ref<Light> ZoomLight;

private:
    Ref<Tile> tile;
    int worldOrientation = 0;
    /// The lights tagged "Light", and what they lit before this camera's picture.
    std::vector<Ref<Light>> _defaultLights;
    std::vector<LayerMask> _cullingMasks;
};

}  // namespace game
