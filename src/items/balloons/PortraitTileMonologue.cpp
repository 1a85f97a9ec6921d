/*
 * Grows the balloon while sliding the camera to a framing that makes room for it, and undoes both
 * when it hides. MoveCamera drives the camera in both directions and keeps the progress in lastF,
 * from which the next tween starts. Showing and hiding count as complete only when the camera has
 * arrived.
 */
#include "items/balloons/PortraitTileMonologue.h"

#include "core/platform/PlatformManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ContentSizeFitter.h"
#include "world/WorldScaler.h"

namespace game {

REGISTER_COMPONENT(PortraitTileMonologue);

namespace {

constexpr float kPortraitOffset = -0.05f;
constexpr float kLandscapeOffset = -0.15f;
constexpr float kZoomBackTime = 0.5f;

}  // namespace

void PortraitTileMonologue::Describe(Type<PortraitTileMonologue>& type) {
    type.Base<Balloon>()
        .Field("worldScaler", &PortraitTileMonologue::worldScaler, Check::Required)
        .Field("timeForZoom", &PortraitTileMonologue::timeForZoom);
}

void PortraitTileMonologue::TweenShow(float delay) {
    // The exchange uses up the override, so the show after this one is back to timeForZoom.
    const float time = std::exchange(overrideNextZoom, false) ? overrideZoomTime : timeForZoom;
    transf->SetLocalScale(startValue);
    Tween::Scale(Object(), scale, showTime).Delay(delay).Ease(showEaseType).Unscaled();
    RebuildLayout(Object());

    const CameraZoomSettings from = worldScaler->GetZoom();
    // The target keeps the current framing apart from its vertical offset.
    _cameraPosition = from;
    _cameraPosition.screenOffset.y = GetOffset();
    Tween::Value(Object(), lastF, 1.0f, time, [this, from](float progress) { MoveCamera(from, progress); })
        .Delay(delay)
        .Ease(Ease::InOutQuad)
        .OnComplete([this] {
            // Set before ShowComplete, so whatever that sets off already finds GrabAttention
            // working.
            canInteract = true;
            ShowComplete();
        });
}

// The camera waits until the card has shrunk. With a hideTime of 0.3 and no delay, it moves from
// 0.3 s to 0.8 s, and then HideComplete runs.
void PortraitTileMonologue::TweenHide(float delay) {
    canInteract = false;
    Tween::Scale(Object(), startValue, hideTime).Delay(delay).Ease(hideEaseType).Unscaled();
    // Runs back from lastF, not from 1, since a show may have been cut short.
    Tween::Value(Object(), lastF, 0.0f, kZoomBackTime,
                 [this](float progress) { MoveCamera(CameraZoomSettings::DEFAULT, progress); })
        .Delay(hideTime + delay)
        .OnComplete([this] { HideComplete(); });
}

void PortraitTileMonologue::GrabAttention() {
    // Ignored until the show has finished and again from the start of a hide, so it does not
    // disturb their tweens.
    if (canInteract) Balloon::GrabAttention();
}

void PortraitTileMonologue::SetNextOverrideZoomTime(float time) {
    overrideNextZoom = true;
    overrideZoomTime = time;
}

float PortraitTileMonologue::GetOffset() const {
    return PlatformManager::IsPortrait() ? kPortraitOffset : kLandscapeOffset;
}

// A progress of 0 is the rest framing and 1 the one with room for the balloon.
void PortraitTileMonologue::MoveCamera(CameraZoomSettings restFraming, float progress) {
    lastF = progress;
    worldScaler->SetZoom(CameraZoomSettings::Lerp(restFraming, _cameraPosition, progress));
}

}  // namespace game
