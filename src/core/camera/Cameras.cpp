/*
 * Looks cameras up by object name, either in the list stored by InitCameras or among those enabled
 * at the moment. Both lookups log an error and fall back to the main camera when they fail.
 */
#include "core/camera/Cameras.h"

namespace game {
namespace {

Ref<Camera> Named(const std::vector<Ref<Camera>>& cameras, const std::string& name) {
    const auto found =
        std::ranges::find_if(cameras, [&](Ref<Camera> each) { return each && each->Object().Name() == name; });
    return found == cameras.end() ? nullptr : *found;
}

}  // namespace

REGISTER_COMPONENT(Cameras);

void Cameras::Describe(Type<Cameras>& type) {
    type.Base<Component>().Field("cameras", &Cameras::cameras).Method("InitCameras", &Cameras::InitCameras);
}

Ref<Camera> Cameras::GetCamera(const std::string& cameraName) {
    // The stored list is a snapshot, so a camera enabled after InitCameras is not found until it
    // runs again.
    if (!Instance() || Instance()->cameras.empty()) {
        Log::Error("Cameras: The cameras have not been listed yet.");
    } else if (const Ref<Camera> camera = Named(Instance()->cameras, cameraName)) {
        return camera;
    } else {
        Log::Error("Cameras: No camera with that name found ({})", cameraName);
    }
    return Camera::Main();
}

Ref<Camera> CameraHelper::getCameraByName(const std::string& cameraName) {
    if (const Ref<Camera> camera = Named(Camera::All(), cameraName)) return camera;
    Log::Error("CameraHelper: No camera with that name found ({})", cameraName);
    return Camera::Main();
}

}  // namespace game
