#pragma once

#include "engine/render/Camera.h"
#include "foundation/Prelude.h"

namespace game {

/// Finds cameras by the name of their object, among those it has listed. An unknown name gives the main camera.
class Cameras : public Component, public SceneSingleton<Cameras> {
public:
    static void Describe(Type<Cameras>& type);
    void OnCreate() override { ClaimInstance(); }

    /// Lists the cameras that are enabled now.
    void InitCameras() { cameras = Camera::All(); }
    static Ref<Camera> GetCamera(const std::string& cameraName);

    std::vector<Ref<Camera>> cameras;
};

namespace CameraHelper {
/// The same among the cameras that are enabled now.
Ref<Camera> getCameraByName(const std::string& cameraName);
}  // namespace CameraHelper

}  // namespace game
