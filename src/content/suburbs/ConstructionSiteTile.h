#pragma once

#include "content/suburbs/TileWithLaser.h"

namespace game {

/// The building site at the end of the street, where the straight beam lands. Its cement mixer churns while the player
/// is there, until it is stopped for good.
class ConstructionSiteTile : public TileWithLaser {
public:
    static constexpr float kStopFadeTime = 0.5f;

    static void Describe(Type<ConstructionSiteTile>& type);

    void ReadyBeforeArrival() override;
    void ReadyBeforeDeparture() override;
    void SetLaser() override;
    bool HasZoomedOnLaserZoom();
    void StopCementAudio();

    /// SUCCESS while the beam lies on it, FOLLOWUP once its close-up has been seen.
    Ref<Item> ZoomAreaItem;
    std::string CementMixerAudio;
};

}  // namespace game
