#include "content/hospital/PatientWingHallwayElevatorTile.h"

#include "content/hospital/PatientWing.h"
#include "core/audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"
#include "world/transitions/TileMover.h"

namespace game {

namespace {

constexpr float kDoorsOpenAfter = 0.75f;
constexpr float kDoorsClosedAfter = 2.25f;

/// The id of the tile that the player is leaving, or 0 when there is none, as after loading a save.
int LeavingTileId() {
    const Ref<TileMover> mover = InteractionManager::Instance()->mover;
    const Ref<TileHandler> handler = mover ? mover->CurrentTileHandler : nullptr;
    return handler && handler->tile ? handler->tile->tileId : 0;
}

}  // namespace

REGISTER_COMPONENT(PatientWingHallwayElevatorTile);

void PatientWingHallwayElevatorTile::Describe(Type<PatientWingHallwayElevatorTile>& type) {
    using Self = PatientWingHallwayElevatorTile;
    type.Base<PatientWingTile>()
        .Field("ElevatorNumber", &Self::ElevatorNumber)
        .Field("ElevatorTileId", &Self::ElevatorTileId)
        .Field("ElevatorAnimator", &Self::ElevatorAnimator, Check::Required)
        .Field("EnterOrientation", &Self::EnterOrientation)
        .Field("ElevatorClosingSFX", &Self::ElevatorClosingSFX, Check::AudioEvent)
        .Field("ElevatorMoveSFX", &Self::ElevatorMoveSFX, Check::AudioEvent);
}

void PatientWingHallwayElevatorTile::ReadyBeforeArrival() {
    PatientWingTile::ReadyBeforeArrival();
    const int floor = PatientWing::Floor();
    if (ElevatorNumber) ElevatorNumber->text = floor == 0 ? "0" : fmt::format("-{}", floor);
    // Set on every arrival, so that a walk in from the hallway never replays the doors of an earlier ride.
    _isPlayingAnimation = LeavingTileId() == ElevatorTileId;
    if (!_isPlayingAnimation) return;
    checkForPreferedOrientation = false;
    if (!ElevatorMoveSFX.empty()) AudioManager::Instance()->StopLoopingSFX(ElevatorMoveSFX);
}

void PatientWingHallwayElevatorTile::ReadyBetweenArrival() {
    if (!_isPlayingAnimation) return;
    ElevatorAnimator->SetTrigger("PrepEntrance");
    InteractionManager::Instance()->mover->SetOrientationInstant(EnterOrientation);
    StartRoutine(PlayDoors());
}

Routine PatientWingHallwayElevatorTile::PlayDoors() {
    co_await WaitSeconds(kDoorsOpenAfter);
    _isPlayingAnimation = false;
    ElevatorAnimator->SetTrigger("PlayEntrance");
    if (!ElevatorClosingSFX.empty()) AudioManager::Instance()->PlayOneshot(ElevatorClosingSFX);
    co_await WaitSeconds(kDoorsClosedAfter);
    UIManager::Instance()->StopCutscene(/*updateOrientation=*/false);
}

}  // namespace game
