#pragma once

#include "content/hospital/PatientWingTile.h"
#include "content/props/ElevatorLanding.h"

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
    void ReadyAfterDeparture() override;
    using Tile::SetWallCutoff;
    /// The floor's number above the doors fades with their wall.
    void SetWallCutoff(float globalAngle) override;

    /// The player has come from the lift, and its doors are still to open.
    bool IsPlayingAnimation() const { return _landing.IsPlaying(); }

    Ref<Text> ElevatorNumber;
    /// The tile inside the lift.
    int ElevatorTileId = 727;
    Ref<Animator> ElevatorAnimator;
    int EnterOrientation = 3;
    /// The wall that the lift's doors stand in.
    int ElevatorWall = 1;
    std::string ElevatorClosingSFX;
    /// A loop that a ride starts.
    std::string ElevatorMoveSFX;

private:
    ElevatorLanding _landing;
};

}  // namespace game
