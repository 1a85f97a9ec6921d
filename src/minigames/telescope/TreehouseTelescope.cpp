/*
 * Opens the telescope on a close view while the monologue is unseen, then draws back to the usual
 * view once the balloon hides. Open sets _isZoomedIn, OnFaderComplete picks the camera size by it,
 * and the first hide clears it, so the view draws back at most once per opening.
 */
#include "minigames/telescope/TreehouseTelescope.h"

#include "core/save/CurrentSave.h"
#include "engine/tween/Tween.h"

namespace game {

REGISTER_COMPONENT(TreehouseTelescope);

void TreehouseTelescope::Describe(Type<TreehouseTelescope>& type) {
    type.Base<Telescope>()
        .Field("RoomZoomPosition", &TreehouseTelescope::RoomZoomPosition)
        .Field("StartPosition", &TreehouseTelescope::StartPosition)
        .Field("RoomZoomScale", &TreehouseTelescope::RoomZoomScale)
        .Field("StartScale", &TreehouseTelescope::StartScale)
        .Field("TimeZoomingOut", &TreehouseTelescope::TimeZoomingOut);
}

void TreehouseTelescope::Open() {
    Telescope::Open();
    _isZoomedIn = !_hasSeenMonologue;
    // Only x and y are taken from RoomZoomPosition; the star field keeps its own depth.
    if (_isZoomedIn) TransformToDrag->SetLocalPosition({Vec2(RoomZoomPosition), TransformToDrag->LocalPosition().z});
}

void TreehouseTelescope::OnFaderComplete() {
    OpenPort(_isZoomedIn ? RoomZoomScale : StartScale);
}

void TreehouseTelescope::OnTileMonologueEvent(ShowHideEvent event) {
    // Later balloons, about something in the sky, must leave the view where the player has put it.
    if (event != ShowHideEvent::OnHide || !std::exchange(_isZoomedIn, false))
        return Telescope::OnTileMonologueEvent(event);
    // This path skips the base handler, so OnTileMonologueClose runs only when the size tween
    // ends.
    StopListeningToBalloon();
    Tween::MoveLocal(TransformToDrag, StartPosition, TimeZoomingOut);
    Tween::Value(Object(), RoomZoomScale, StartScale, TimeZoomingOut, Bind(this, &Telescope::SetCameraSize))
        .OnComplete(Bind(this, &Telescope::OnTileMonologueClose));
}

void TreehouseTelescope::MarkTelescopeAsUsed() {
    TreehouseSave().usedTelescope = true;
}

}  // namespace game
