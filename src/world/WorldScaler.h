#pragma once

#include "core/camera/CameraZoomSettings.h"
#include "foundation/Prelude.h"

namespace engine {
class Camera;
}

namespace game {

/// Frames the world camera, on whose object it sits, for the layout and the current zoom.
class WorldScaler : public Component {
public:
    static void Describe(Type<WorldScaler>& type);

    void OnStart() override { CenterObjects(); }
    /// Follows a window that is resized.
    void Update() override;

    void SetZoom(CameraZoomSettings newZoom);
    CameraZoomSettings GetZoom() const { return zoom; }
    void CenterObjects();

    /// Placed at the visual centre of the portrait screen.
    std::vector<Ref<SceneObject>> ItemsToCenter;
    float ViewportVisualCenterY = 0.375f;

private:
    /// The camera's size and place as authored, taken when it is first needed.
    Ref<Camera> _camera;
    float _defaultSize = 0;
    Vec3 defaultPosition{0};
    float framedAspect = 0;
    CameraZoomSettings zoom = CameraZoomSettings::DEFAULT;
};

}  // namespace game
