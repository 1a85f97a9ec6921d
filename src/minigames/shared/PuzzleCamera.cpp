/*
 * Helps puzzles with their camera: one function finds the object under the pointer, and
 * `CameraPlacement` applies the size and pose meant for the screen's present orientation.
 */
#include "minigames/shared/PuzzleCamera.h"

#include "core/platform/PlatformManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace game {

Ref<SceneObject> PickUnderPointer(const Camera& camera, float maxDistance) {
    // The ray tests every layer, so a collider standing in front hides the one behind it.
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(Input::MousePosition()), LayerMask::All(), maxDistance);
    return hit ? &hit->collider->Object() : nullptr;
}

void CameraPlacement::Describe(Type<CameraPlacement>& type) {
    type.Field("PortraitCameraTransform", &CameraPlacement::PortraitCameraTransform)
        .Field("LandscapeCameraTransform", &CameraPlacement::LandscapeCameraTransform)
        .Field("PortraitCameraSize", &CameraPlacement::PortraitCameraSize)
        .Field("LandscapeCameraSize", &CameraPlacement::LandscapeCameraSize);
}

// The orientation is read at the call and the pose is copied, so a turned screen or a moved
// transform needs another call.
void CameraPlacement::ApplyTo(Camera& camera) const {
    const bool isPortrait = PlatformManager::IsPortrait();
    camera.orthographicSize = isPortrait ? PortraitCameraSize : LandscapeCameraSize;
    // The pose is optional: without a transform for this orientation the camera stays where it is
    // and only its size changes.
    if (const auto pose = isPortrait ? PortraitCameraTransform : LandscapeCameraTransform) {
        camera.Object().SetPosition(pose->Position());
        camera.Object().SetRotation(pose->Rotation());
    }
}

}  // namespace game
