#include "world/WorldScaler.h"

#include "core/platform/PlatformManager.h"
#include "engine/render/Camera.h"

namespace game {

REGISTER_COMPONENT(WorldScaler);

void WorldScaler::Describe(Type<WorldScaler>& type) {
    type.Base<Component>()
        .Field("ItemsToCenter", &WorldScaler::ItemsToCenter)
        .Field("ViewportVisualCenterY", &WorldScaler::ViewportVisualCenterY);
}

void WorldScaler::SetZoom(CameraZoomSettings newZoom) {
    zoom = newZoom;
    if (!_camera) {
        _camera = &Object().Require<Camera>();
        _defaultSize = _camera->orthographicSize;
        defaultPosition = Object().Position();
    }
    const bool portrait = PlatformManager::IsPortrait();
    const float size = portrait ? zoom.OrthographicSizePortrait() : _defaultSize / zoom.zoom;
    const Vec2 offset = zoom.positionOffset + zoom.screenOffset * Vec2(portrait ? Screen::Aspect() : 1, 1) * size;
    _camera->orthographicSize = size;
    Object().SetPosition(defaultPosition + Object().Rotation() * Vec3(offset, 0));
}

void WorldScaler::CenterObjects() {
    if (!PlatformManager::IsPortrait()) return;
    SetZoom(zoom);
    const Vec3 center = _camera->ViewportToWorldPoint({0.5f, ViewportVisualCenterY, 0});
    for (const Ref<SceneObject> object : ItemsToCenter) object->SetPosition(center);
}

}  // namespace game
