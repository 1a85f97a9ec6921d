#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class Tile;

/// Where a lift stops. A landing that the lift reaches by a fade sees the car's doors open in front of it, and the
/// ride's cutscene ends once they have; any other arrival plays nothing. The landing tile owns one of these and hands
/// it its arrival hooks.
class ElevatorLanding {
public:
    /// From the landing's ReadyBeforeArrival, after the base, while the tile being left is still the current one.
    /// Decides afresh on every arrival, so that walking out of the lift leaves nothing pending for a later fade.
    /// Returns whether the player comes from the lift.
    bool BeforeArrival(Tile& landing, int liftTileId);
    /// From the landing's ReadyBetweenArrival, which only fades reach: turns the view to `enterOrientation` and opens
    /// the doors. Returns whether they open.
    bool BetweenArrival(Tile& landing, Ref<Animator> car, int enterOrientation, std::string doorSound);
    /// From the landing's ReadyAfterDeparture.
    void Departed() { fromLift_ = false; }

    /// From the lift, with the doors still to open.
    bool IsPlaying() const { return fromLift_; }

    /// From the middle of the fade to the doors' opening, and from that to the end of the cutscene.
    static constexpr float kDoorDelay = 0.75f;
    static constexpr float kDoorTime = 2.25f;

private:
    Routine OpenDoors(Ref<Animator> car, std::string doorSound);

    bool fromLift_ = false;
};

}  // namespace game
