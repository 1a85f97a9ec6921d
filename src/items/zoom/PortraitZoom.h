#pragma once

#include "items/zoom/IZoom.h"

namespace game {

/// Films an item for the portrait close-up, and flies the world camera there and back.
class PortraitZoom : public IZoom {
public:
    static void Describe(Type<PortraitZoom>& type);

    void Build(const ZoomShot& shot) override;
    void TweenShow(float delay) override;
    void Hide() override;
    /// Also puts the world camera back, if this rig has moved it.
    void reset() override;

    void ZoomIn(float value);
    void ZoomOut(float value);
    void UpdateZoomPosition(float value);
    void UpdateZoomRotation(float value);
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

private:
    void Fly(float value, float restingSize);

    float currentZoomUpdateValue = 0;
    bool hasFlown = false;
    Vec3 _defaultMainCamPos{0};
    Quat _defaultMainCamRot{1, 0, 0, 0};
    float _defaultMainCamOrthoSize = 0;
};

}  // namespace game
