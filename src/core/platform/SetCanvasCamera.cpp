/*
 * Hands a canvas the camera chosen by its camera field, taken from UtilityManager when the
 * component starts. The manager must exist by then, as its instance is dereferenced at once.
 */
#include "core/platform/SetCanvasCamera.h"

#include "core/UtilityManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

REGISTER_COMPONENT(SetCanvasCamera);

void SetCanvasCamera::Describe(Type<SetCanvasCamera>& type) {
    type.Base<Component>()
        .Field("camera", &SetCanvasCamera::camera)
        .Field("canvas", &SetCanvasCamera::canvas)
        .Shorthand("camera");
}

void SetCanvasCamera::OnStart() {
    if (!canvas) canvas = &Object().Require<Canvas>();
    const UtilityManager& utility = *UtilityManager::Instance();
    // There is no default case: a new CameraType needs its own line, or the canvas keeps the
    // camera it had.
    switch (camera) {
        case CameraType::World: return canvas->SetWorldCamera(utility.worldCamera);
        case CameraType::UI3D: return canvas->SetWorldCamera(utility.UI3DCamera);
        case CameraType::UI: return canvas->SetWorldCamera(utility.UICamera);
    }
}

}  // namespace game
