#pragma once

#include "content/apartments/BasementTile.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

/// Where the lift lets the player out in the basement. On the first arrival the lift goes back up in a shower of
/// sparks and takes the light with it.
class BasementElevatorTile : public BasementTile {
public:
    static void Describe(Type<BasementElevatorTile>& type);

    void ReadyBeforeArrival() override;
    void ReadyAfterArrival() override;
    bool IsBlockingInteractionWhileArriving() override;

    void ShowSparks();
    void TurnLightOff();
    void TurnLightOffComplete();

    Ref<Animator> ElevatorAnimator;
    Ref<ParticleSystem> bigSparks;
    Ref<ParticleSystem> continuousSparks;
    Curve lightOffCurve;
    float lightOffDuration = 2;

private:
    void FinishArrival();
};

}  // namespace game
