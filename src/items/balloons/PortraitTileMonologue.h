#pragma once

#include "core/camera/CameraZoomSettings.h"
#include "items/balloons/Balloon.h"

namespace game {

class WorldScaler;

/// The large balloon of story texts, in either layout. The camera makes room for it while it shows.
class PortraitTileMonologue : public Balloon {
public:
    static void Describe(Type<PortraitTileMonologue>& type);

    void TweenShow(float delay) override;
    void TweenHide(float delay) override;
    void GrabAttention() override;
    void SetTextSizing(bool /*hasDots*/) override {}
    bool ToggleDots() override { return false; }
    void UpdateBalloonSize(float /*val*/) override {}
    using Balloon::Build;
    void Build() override {}

    /// Holds for one show.
    void SetNextOverrideZoomTime(float time);
    /// The vertical screen offset of the camera while it shows.
    float GetOffset() const;

    Ref<WorldScaler> worldScaler;
    float timeForZoom = 1;
    bool canInteract = false;

private:
    void MoveCamera(CameraZoomSettings restFraming, float progress);

    float lastF = 0;
    bool overrideNextZoom = false;
    float overrideZoomTime = 0;
    CameraZoomSettings _cameraPosition;
};

}  // namespace game
