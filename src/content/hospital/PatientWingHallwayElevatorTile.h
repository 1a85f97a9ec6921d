#pragma once

#include "content/hospital/PatientWingTile.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

/// The hallway's landing before the lift. Arriving from inside the lift, the player sees its doors open and close.
class PatientWingHallwayElevatorTile : public PatientWingTile {
public:
    static void Describe(Type<PatientWingHallwayElevatorTile>& type);

    void ReadyBeforeArrival() override;
    void ReadyBetweenArrival() override;

    Ref<Text> ElevatorNumber;
    /// The tile inside the lift.
    int ElevatorTileId = 727;
    Ref<Animator> ElevatorAnimator;
    int EnterOrientation = 3;
    std::string ElevatorClosingSFX;
    /// A loop that a ride starts.
    std::string ElevatorMoveSFX;
    bool _isPlayingAnimation = false;

private:
    Routine PlayDoors();
};

}  // namespace game
