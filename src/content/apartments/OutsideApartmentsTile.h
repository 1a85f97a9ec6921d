#pragma once

#include "ui/acts/ActStartTile.h"

namespace game {

class Balloon;

/// The street door of the apartments, where the act begins. After the title card Wren stops, says a line, and the
/// camera closes in on the door as she goes in.
class OutsideApartmentsTile : public ActStartTile {
public:
    static void Describe(Type<OutsideApartmentsTile>& type);

    void ReadyAfterArrival() override;
    void ActScreenCallback() override { Arrive(); }
    bool IsBlockingInteractionWhileArriving() override { return true; }
    /// Bound to the end of the arrival's animation; runs at once on later visits.
    void ShowTileBalloon();
    void OnBalloonEvent(ShowHideEvent event);

    std::string BalloonTextID = "Doorstep.arrival";
    Ref<Item> AnimationItem;
    Ref<Item> PortalItem;
    CameraZoomSettings zoomOnDoor;

    static constexpr float kZoomTime = 2;

private:
    void Arrive();

    Ref<Balloon> _tileMonologue;
};

}  // namespace game
