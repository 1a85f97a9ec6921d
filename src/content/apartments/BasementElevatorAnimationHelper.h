#pragma once

#include "foundation/Prelude.h"

namespace game {

class BasementElevatorTile;

/// Sits on the basement lift's animated object and passes its clip's events to the tile.
class BasementElevatorAnimationHelper : public Component {
public:
    static void Describe(Type<BasementElevatorAnimationHelper>& type);

    /// The player may leave while the lift still hums.
    void OnDisable() override { StopElevatorAudio(); }

    void TurnLightOff();
    void PlaySparks();
    void StartElevatorAudio();
    void StopElevatorAudio();

    Ref<BasementElevatorTile> tile;
    std::string ElevatorAudio;
};

}  // namespace game
