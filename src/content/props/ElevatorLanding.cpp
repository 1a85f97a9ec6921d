/*
 * Plays the opening of a lift's doors when the player arrives from it by a fade. BeforeArrival
 * notes where the player comes from, BetweenArrival turns the view and starts the routine, and
 * OpenDoors ends the cutscene 3 seconds later (0.75 + 2.25).
 */
#include "content/props/ElevatorLanding.h"

#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"
#include "world/tiles/Tile.h"
#include "world/transitions/TileMover.h"

namespace game {

bool ElevatorLanding::BeforeArrival(Tile& landing, int liftTileId) {
    fromLift_ = UtilityManager::Instance()->GetCurrentTileId() == liftTileId;
    // The doors are what the player should see first, whatever side the tile would rather show.
    if (fromLift_) landing.checkForPreferedOrientation = false;
    return fromLift_;
}

bool ElevatorLanding::BetweenArrival(Tile& landing, Ref<Animator> car, int enterOrientation, std::string doorSound) {
    if (!fromLift_) return false;
    if (car) car->SetTrigger("PrepEntrance");
    // Turned at once, in the middle of the fade, so the player doesn't see the view swing round.
    InteractionManager::Instance()->mover->SetOrientationInstant(enterOrientation);
    landing.StartRoutine(OpenDoors(car, std::move(doorSound)));
    return true;
}

// Takes its arguments by value because it outlives the call that starts it.
Routine ElevatorLanding::OpenDoors(Ref<Animator> car, std::string doorSound) {
    co_await WaitSeconds(kDoorDelay);
    // IsPlaying turns false here, as the doors begin to open, not when the cutscene ends.
    fromLift_ = false;
    if (car) car->SetTrigger("PlayEntrance");
    if (!doorSound.empty()) AudioManager::Instance()->PlayOneshot(doorSound);
    co_await WaitSeconds(kDoorTime);
    UIManager::Instance()->StopCutscene(/*updateOrientation=*/false);
}

}  // namespace game
