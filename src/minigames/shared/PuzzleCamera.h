#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

/// The object of the nearest collider under the pointer; empty when there is none.
Ref<SceneObject> PickUnderPointer(const Camera& camera, float maxDistance = 100);

/// Where a puzzle's camera stands in each layout. Without a transform it stays where it is.
struct CameraPlacement {
    static void Describe(Type<CameraPlacement>& type);

    void ApplyTo(Camera& camera) const;

    Ref<SceneObject> PortraitCameraTransform;
    Ref<SceneObject> LandscapeCameraTransform;
    float PortraitCameraSize = 10;
    float LandscapeCameraSize = 8.5f;
};

}  // namespace game
