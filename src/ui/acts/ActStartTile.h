#pragma once

#include "core/camera/CameraZoomSettings.h"
#include "world/tiles/Tile.h"

namespace game {

/// A tile that opens an act: arriving through a fade plays the title card before the ordinary arrival.
class ActStartTile : public Tile {
public:
    static void Describe(Type<ActStartTile>& type);

    void ReadyBeforeDeparture() override;
    void ReadyBeforeArrival() override;
    void ReadyBetweenArrival() override;
    void ReadyAfterArrival() override;
    bool IsBlockingInteractionWhileArriving() override;

    /// Runs when the card is done.
    virtual void ActScreenCallback();
    virtual void OnReadyBeforeEndingTitleScreen() {}

    bool ShouldShowActScreen();
    bool IsFirstTimeVisiting();
    CameraZoomSettings ZoomSettings() const;

    std::string ActTitleScreenTextId;
    int ActTitleScreenOrientation = 0;
    bool OnlyShowActTitleOnFirstVisit = true;
    /// The card begins over the tile as it stands and zooms out from it.
    bool zoomInFromNormalScale = false;
    /// The framing while the card shows; the defaults fit the card's artwork.
    CameraZoomSettings PortraitZoomSettings{.zoom = 0.8f, .screenOffset = {0, 0.14f}};
    CameraZoomSettings LandscapeZoomSettings{.zoom = 0.78f, .screenOffset = {-0.72f, 0}};
    bool UseGradient = false;

protected:
    bool isUsingFade = false;
};

}  // namespace game
