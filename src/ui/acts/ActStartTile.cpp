/*
 * Puts a title card between a tile's fade and its ordinary arrival. ReadyBeforeArrival clears the
 * fade flag, ReadyBetweenArrival sets it and prepares the card, and ReadyAfterArrival plays the
 * card, whose callback then runs the base arrival. ShouldShowActScreen is asked afresh at each
 * stage, so its answer must not change between preparing and playing.
 */
#include "ui/acts/ActStartTile.h"

#include "core/UtilityManager.h"
#include "core/platform/PlatformManager.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "ui/UIManager.h"
#include "ui/acts/ActTitleUI.h"
#include "world/InteractionManager.h"
#include "world/transitions/TileMover.h"

namespace game {

REGISTER_COMPONENT(ActStartTile);

void ActStartTile::Describe(Type<ActStartTile>& type) {
    type.Base<Tile>()
        .Field("ActTitleScreenTextId", &ActStartTile::ActTitleScreenTextId, Check::TextKey)
        .Field("ActTitleScreenOrientation", &ActStartTile::ActTitleScreenOrientation)
        .Field("OnlyShowActTitleOnFirstVisit", &ActStartTile::OnlyShowActTitleOnFirstVisit)
        .Field("zoomInFromNormalScale", &ActStartTile::zoomInFromNormalScale)
        .Field("PortraitZoomSettings", &ActStartTile::PortraitZoomSettings)
        .Field("LandscapeZoomSettings", &ActStartTile::LandscapeZoomSettings)
        .Field("UseGradient", &ActStartTile::UseGradient);
}

CameraZoomSettings ActStartTile::ZoomSettings() const {
    return PlatformManager::IsPortrait() ? PortraitZoomSettings : LandscapeZoomSettings;
}

// The present visit is already counted when this is asked, so a first visit reads 1, not 0.
bool ActStartTile::IsFirstTimeVisiting() {
    return GetVisitCount() == 1;
}

// Gives false until ReadyBetweenArrival has set the fade flag. With the first-visit option on, a
// visit count of 2 also gives false, fade or not.
bool ActStartTile::ShouldShowActScreen() {
    if (OnlyShowActTitleOnFirstVisit && !IsFirstTimeVisiting()) return false;
    return isUsingFade && !UtilityManager::Instance()->expoIdleMode;
}

bool ActStartTile::IsBlockingInteractionWhileArriving() {
    return HasTileMonologue() || ShouldShowActScreen();
}

void ActStartTile::ReadyBeforeArrival() {
    Tile::ReadyBeforeArrival();
    // Otherwise an arrival without a fade would inherit the flag from the one before and play a
    // card that was never prepared.
    isUsingFade = false;
}

void ActStartTile::ReadyBetweenArrival() {
    Tile::ReadyBetweenArrival();
    isUsingFade = true;
    if (!ShouldShowActScreen()) return;
    UIManager::Instance()->actTitleUI->Prepare(ZoomSettings(), UseGradient, ActTitleScreenTextId,
                                               zoomInFromNormalScale);
    // Turned at once, not animated, because the fade still covers the tile.
    InteractionManager::Instance()->mover->SetOrientationInstant(ActTitleScreenOrientation);
}

void ActStartTile::ReadyAfterArrival() {
    if (!ShouldShowActScreen()) return Tile::ReadyAfterArrival();

    // The portrait monologue moves the camera anyway, so it takes over from the card's framing.
    const auto hub = UIManager::Instance();
    const bool monologueZooms = HasTileMonologue() && PlatformManager::IsPortrait();
    // Gives the monologue the time the card would have used for its own zoom back, while Show is
    // told below not to zoom.
    if (monologueZooms) hub->tileMonologuePortrait->SetNextOverrideZoomTime(hub->actTitleUI->timeToZoomIn);
    hub->actTitleUI->Show(ZoomSettings(), !monologueZooms, Bind(this, &ActStartTile::ActScreenCallback));
}

// The base arrival that ReadyAfterArrival held back. It does not run if InstantHide ends the card.
void ActStartTile::ActScreenCallback() {
    Tile::ReadyAfterArrival();
}

void ActStartTile::ReadyBeforeDeparture() {
    Tile::ReadyBeforeDeparture();
    // Done on every departure, card or not; it also returns the world to its default zoom.
    UIManager::Instance()->actTitleUI->InstantHide();
}

}  // namespace game
