#pragma once

#include "items/variants/HiddenPortalItem.h"
#include "world/tiles/Tile.h"

namespace game {

/// A place remembered from the boat. It tells its text on arrival, and closing that drifts on to the next world.
class RiverTile : public Tile {
public:
    static void Describe(Type<RiverTile>& type);

    void ReadyBetweenArrival() override;
    void ReadyAfterArrival() override;

    void ShowTileBalloon();
    void OnTileMonologueEvent(ShowHideEvent event);

    std::string BalloonTextRef = "General.next";
    std::string NextWorlRef = "Treehouse-out-classroom";
    /// Whether leaving raises the music to `UpdateMusicProgression`.
    bool UpdateMusicParameters = false;
    float UpdateMusicProgression = 0.2f;

private:
    Ref<Balloon> _tileMonologue;
};

/// The boat under the bridge: closing its text sets off down the river.
class RiverActStartItem : public HiddenPortalItem {
public:
    static void Describe(Type<RiverActStartItem>& type);

    void StartRiverAnimation();
    void OnTileMonologueEvent(ShowHideEvent event);

    std::string BalloonTextRef = "Bridge.Monologue";
    std::string NextWorlRef = "Treehouse-out-campingsite";

private:
    Ref<Balloon> _tileMonologue;
};

}  // namespace game
