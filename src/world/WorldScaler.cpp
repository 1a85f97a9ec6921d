/*
 * Sets the camera's size and position from the zoom, the layout and the screen's aspect, and
 * reframes when the aspect changes. Portrait takes its size from the zoom settings, landscape from
 * the authored size.
 */
#include "world/WorldScaler.h"

#include "core/platform/PlatformManager.h"
#include "engine/render/Camera.h"

namespace game {

REGISTER_COMPONENT(WorldScaler);

namespace {

constexpr float kLandscapeAspect = 16.0f / 9;

/// On a narrower screen the interface shrinks with the width. So must the room, or it grows under its own buttons.
float NarrowScreenFactor() {
    // At 4:3 this gives about 1.33, so the camera sees a third more and the room looks smaller.
    // Wider than 16:9, it stays at 1.
    return std::max(1.0f, kLandscapeAspect / Screen::Aspect());
}

}  // namespace

void WorldScaler::Describe(Type<WorldScaler>& type) {
    type.Base<Component>()
        .Field("ItemsToCenter", &WorldScaler::ItemsToCenter)
        .Field("ViewportVisualCenterY", &WorldScaler::ViewportVisualCenterY);
}

void WorldScaler::Update() {
    if (Screen::Aspect() != framedAspect) SetZoom(zoom);
}

void WorldScaler::SetZoom(CameraZoomSettings newZoom) {
    zoom = newZoom;
    framedAspect = Screen::Aspect();
    // Taken once, so that each zoom starts from the authored values instead of adding to the last
    // one.
    if (!_camera) {
        _camera = &Object().Require<Camera>();
        _defaultSize = _camera->orthographicSize;
        defaultPosition = Object().Position();
    }
    const bool portrait = PlatformManager::IsPortrait();
    const float size = portrait ? zoom.OrthographicSizePortrait() : _defaultSize * NarrowScreenFactor() / zoom.zoom;
    const Vec2 offset = zoom.positionOffset + zoom.screenOffset * Vec2(portrait ? Screen::Aspect() : 1, 1) * size;
    _camera->orthographicSize = size;
    Object().SetPosition(defaultPosition + Object().Rotation() * Vec3(offset, 0));
}

void WorldScaler::CenterObjects() {
    if (!PlatformManager::IsPortrait()) return;
    // The camera must be framed first, since the world point below depends on its size and
    // position.
    SetZoom(zoom);
    const Vec3 center = _camera->ViewportToWorldPoint({0.5f, ViewportVisualCenterY, 0});
    for (const Ref<SceneObject> object : ItemsToCenter) object->SetPosition(center);
}

}  // namespace game
