/*
 * Plays the arrival at the street door as one chain under a single cutscene. The act's card, if
 * due, comes first and leads back to Arrive through ActScreenCallback. Arrive runs the animation
 * item, or on later visits goes straight to the balloon. When the balloon hides, the camera zoom
 * and the portal start together, and the end of the zoom stops the cutscene.
 */
#include "content/apartments/OutsideApartmentsTile.h"

#include "core/UtilityManager.h"
#include "core/localization/Language.h"
#include "core/save/CurrentSave.h"
#include "engine/tween/Tween.h"
#include "items/balloons/Balloon.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"
#include "world/WorldScaler.h"

namespace game {

REGISTER_COMPONENT(OutsideApartmentsTile);

void OutsideApartmentsTile::Describe(Type<OutsideApartmentsTile>& type) {
    type.Base<ActStartTile>()
        .Field("BalloonTextID", &OutsideApartmentsTile::BalloonTextID, Check::TextKey)
        .Field("AnimationItem", &OutsideApartmentsTile::AnimationItem, Check::Required)
        .Field("PortalItem", &OutsideApartmentsTile::PortalItem, Check::Required)
        .Field("zoomOnDoor", &OutsideApartmentsTile::zoomOnDoor)
        .Method("ShowTileBalloon", &OutsideApartmentsTile::ShowTileBalloon);
}

void OutsideApartmentsTile::ReadyAfterArrival() {
    if (ShouldShowActScreen()) return ActStartTile::ReadyAfterArrival();
    Arrive();
}

void OutsideApartmentsTile::Arrive() {
    // Past the act's card, or with none to show: the card's own arrival would show it again.
    Tile::ReadyAfterArrival();  // NOLINT(bugprone-parent-virtual-call)
    // Stays on through the animation, the balloon and the zoom; the tween's completion in
    // OnBalloonEvent ends it.
    UIManager::Instance()->StartCutscene();
    if (ApartmentsSave().CompletedOutsideAnimation) return ShowTileBalloon();
    InteractionManager::Instance()->Interact(AnimationItem);
}

void OutsideApartmentsTile::ShowTileBalloon() {
    // Recorded when the balloon is due, not when it closes, so a later arrival skips the
    // animation.
    ApartmentsSave().CompletedOutsideAnimation = true;
    _tileMonologue = UIManager::Instance()->ShowTileMonologue(Language::GetItemOrKey(BalloonTextID));
    if (_tileMonologue) _tileMonologue->HandleEvent.Add(this, &OutsideApartmentsTile::OnBalloonEvent);
}

void OutsideApartmentsTile::OnBalloonEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    // Unsubscribed while the reference is still held, as the next line lets go of it.
    _tileMonologue->HandleEvent.Remove(this, &OutsideApartmentsTile::OnBalloonEvent);
    _tileMonologue = nullptr;

    // The camera outlives this tile, which the portal below takes away while the zoom still runs.
    const Ref<WorldScaler> scaler = UtilityManager::Instance()->worldScaler;
    // Taken once before the tween, because each step below overwrites the scaler's current zoom.
    const CameraZoomSettings start = scaler->GetZoom();
    const CameraZoomSettings door = zoomOnDoor;
    // The tween is tied to the scaler's object and captures copies, not this tile, so it can run
    // on after the tile is gone.
    Tween::Value(scaler->Object(), 0.0f, 1.0f, kZoomTime, [scaler, start, door](float t) {
        CameraZoomSettings zoom;
        // The three parts move at different paces. Halfway, at t = 0.5, the zoom has covered 0.25
        // of its way, the screen offset 0.5 and the position offset 0.75.
        zoom.zoom = Lerp(start.zoom, door.zoom, Evaluate(Ease::InQuad, t));
        zoom.screenOffset = Lerp(start.screenOffset, door.screenOffset, t);
        zoom.positionOffset = Lerp(start.positionOffset, door.positionOffset, Evaluate(Ease::OutQuad, t));
        scaler->SetZoom(zoom);
    }).OnComplete([scaler] {
        scaler->SetZoom(CameraZoomSettings::DEFAULT);
        UIManager::Instance()->StopCutscene(/*updateOrientation=*/false);
    });
    // Not held back for the tween: the player goes through the door while the camera is still
    // closing in.
    InteractionManager::Instance()->Interact(PortalItem);
}

}  // namespace game
