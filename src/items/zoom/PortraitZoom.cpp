/*
 * Flies the world camera to the spot the zoom camera films from, and back. Build notes where the
 * world camera stands, so it must run before the flight; Fly then drives position, turn and size
 * from one progress value, 0 at rest and 1 at the close-up. Hide runs the progress back to 0 and
 * ends in reset, which puts the camera back even if the flight was cut short.
 */
#include "items/zoom/PortraitZoom.h"

#include "core/UtilityManager.h"
#include "core/camera/CameraZoomSettings.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {

/// The progress before which the world camera only turns.
constexpr float s_preZoomRange = 0.4f;
/// The progress at which its turn has arrived.
constexpr float s_postZoomThreshold = 0.5f;
/// The window is about half as high as the screen, so at this factor the two pictures match.
constexpr float kScreenPerWindow = 2;

Camera& WorldCamera() {
    return *UtilityManager::Instance()->worldCamera;
}

float Approach(float progress) {
    // A progress of 0.4 gives 0, 0.7 gives 0.5 and 1 gives 1.
    return InverseLerp(s_preZoomRange, 1, progress);
}

}  // namespace

REGISTER_COMPONENT(PortraitZoom);

void PortraitZoom::Describe(Type<PortraitZoom>& description) {
    description.Base<IZoom>();
}

void PortraitZoom::Build(const ZoomShot& shot) {
    IZoom::Build(shot);
    _defaultMainCamPos = WorldCamera().Object().Position();
    _defaultMainCamRot = WorldCamera().Object().Rotation();
    _defaultMainCamOrthoSize = WorldCamera().orthographicSize;
    currentZoomUpdateValue = 0;
}

void PortraitZoom::TweenShow(float delay) {
    Tween::Cancel(Object());
    Tween::Value(Object(), 0.0f, 1.0f, zoominTime, [this](float value) { ZoomIn(value); })
        .Delay(delay)
        .Ease(Ease::OutQuad)
        .OnComplete([this] { OnShowComplete.Raise(); });
}

void PortraitZoom::Hide() {
    Tween::Cancel(Object());
    // Starts from the progress reached, so an unfinished flight turns round where it is.
    Tween::Value(Object(), currentZoomUpdateValue, 0.0f, zoomoutTime, [this](float value) { ZoomOut(value); })
        .Ease(Ease::InOutQuad)
        .OnComplete([this] { reset(); });
}

void PortraitZoom::reset() {
    // The tweens end here, before the camera is put back, or a later step would move it away
    // again.
    IZoom::reset();
    if (!std::exchange(hasFlown, false)) return;
    SetPosition(_defaultMainCamPos);
    SetRotation(_defaultMainCamRot);
    WorldCamera().orthographicSize = CameraZoomSettings::DEFAULT.OrthographicSizePortrait();
}

void PortraitZoom::ZoomIn(float value) {
    Fly(value, _defaultMainCamOrthoSize);
}

void PortraitZoom::ZoomOut(float value) {
    Fly(value, CameraZoomSettings::DEFAULT.OrthographicSizePortrait());
}

void PortraitZoom::Fly(float value, float restingSize) {
    hasFlown = true;
    currentZoomUpdateValue = value;
    // The target may be turning with its tile, so the rig catches up before its transform is read.
    LateUpdate();
    UpdateZoomPosition(value);
    UpdateZoomRotation(value);
    WorldCamera().orthographicSize =
        Lerp(restingSize, kScreenPerWindow * zoomCamera->orthographicSize, Approach(value));
}

void PortraitZoom::UpdateZoomPosition(float value) {
    SetPosition(Lerp(_defaultMainCamPos, Object().TransformPoint({0, 0, localPosZ}), Approach(value)));
}

void PortraitZoom::UpdateZoomRotation(float value) {
    // At a value of 0.25 the turn is half done.
    SetRotation(Lerp(_defaultMainCamRot, Object().Rotation(), value / s_postZoomThreshold));
}

void PortraitZoom::SetPosition(Vec3 position) {
    WorldCamera().Object().SetPosition(position);
}

void PortraitZoom::SetRotation(Quat rotation) {
    WorldCamera().Object().SetRotation(rotation);
}

}  // namespace game
