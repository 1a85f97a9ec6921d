/*
 * Shows the floor above the lift's doors and passes the arrival and departure hooks on to the
 * landing object, which holds the state of the door animation. Before arrival the landing is told
 * which tile lies inside the lift, between arrivals it gets the animator and the closing sound,
 * and departure ends its turn.
 */
#include "content/hospital/PatientWingHallwayElevatorTile.h"

#include "content/hospital/PatientWing.h"
#include "core/audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(PatientWingHallwayElevatorTile);

void PatientWingHallwayElevatorTile::Describe(Type<PatientWingHallwayElevatorTile>& type) {
    using Self = PatientWingHallwayElevatorTile;
    type.Base<PatientWingTile>()
        .Field("ElevatorNumber", &Self::ElevatorNumber)
        .Field("ElevatorTileId", &Self::ElevatorTileId)
        .Field("ElevatorAnimator", &Self::ElevatorAnimator, Check::Required)
        .Field("EnterOrientation", &Self::EnterOrientation)
        .Field("ElevatorWall", &Self::ElevatorWall)
        .Field("ElevatorClosingSFX", &Self::ElevatorClosingSFX, Check::AudioEvent)
        .Field("ElevatorMoveSFX", &Self::ElevatorMoveSFX, Check::AudioEvent);
}

void PatientWingHallwayElevatorTile::ReadyBeforeArrival() {
    PatientWingTile::ReadyBeforeArrival();
    const int floor = PatientWing::Floor();
    // Floors count downwards, so floor 3 reads "-3"; floor 0 is a case of its own because the
    // format would give "-0".
    if (ElevatorNumber) ElevatorNumber->text = floor == 0 ? "0" : fmt::format("-{}", floor);
    // A ride that stuck has stopped its motor already.
    AudioManager& audio = *AudioManager::Instance();
    // The landing's call stands first so that it runs at every arrival; with the audio test in
    // front, a silent motor would skip it.
    if (_landing.BeforeArrival(*this, ElevatorTileId) && audio.IsLooping(ElevatorMoveSFX)) {
        audio.StopLoopingSFX(ElevatorMoveSFX);
    }
}

void PatientWingHallwayElevatorTile::ReadyBetweenArrival() {
    _landing.BetweenArrival(*this, ElevatorAnimator, EnterOrientation, ElevatorClosingSFX);
}

void PatientWingHallwayElevatorTile::SetWallCutoff(float globalAngle) {
    PatientWingTile::SetWallCutoff(globalAngle);
    PatientWing::FadeWithWall(ElevatorNumber, globalAngle, ElevatorWall);
}

void PatientWingHallwayElevatorTile::ReadyAfterDeparture() {
    PatientWingTile::ReadyAfterDeparture();
    _landing.Departed();
}

}  // namespace game
