#include "items/zoom/LandscapeZoom.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "world/tiles/Tile.h"

namespace game {

REGISTER_COMPONENT(LandscapeZoom);

void LandscapeZoom::Describe(Type<LandscapeZoom>& description) {
    description.Base<IZoom>();
}

void LandscapeZoom::Build(const ZoomShot& shot) {
    IZoom::Build(shot);
    isFilming = shot.texture != nullptr;
    lastTilePose.reset();
}

void LandscapeZoom::LateUpdate() {
    IZoom::LateUpdate();
    const Tile* tile = filmed ? filmed->GetInParents<Tile>() : nullptr;
    if (!isFilming || !tile) return;
    const Mat4& pose = tile->Object().LocalToWorld();
    zoomCamera->SetEnabled(!lastTilePose || *lastTilePose == pose);
    lastTilePose = pose;
}

void LandscapeZoom::TweenShow(float delay) {
    Tween::Cancel(Object());
    Tween::DelayedCall(zoominTime + delay, WhileAlive([this] { OnShowComplete.Raise(); })).Unscaled();
}

void LandscapeZoom::Hide() {
    Tween::Cancel(Object());
    // The tile may be on its way out, and the texture is about to be lent again: the last picture stays.
    isFilming = false;
    zoomCamera->SetEnabled(false);
    Tween::DelayedCall(Object(), zoomoutTime, [this] { reset(); }).Unscaled();
}

}  // namespace game
