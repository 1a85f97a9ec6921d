/*
 * Plays the lift's single departure and the blackout that goes with it. The save's
 * IsBasementElevatorUp picks the path: once set, the lift is hidden and the arrival is an ordinary
 * one. Otherwise ReadyAfterArrival opens a cutscene and triggers the animator, and the animation
 * helper passes the clip's calls to ShowSparks and TurnLightOff. The light's tween ends in
 * TurnLightOffComplete, and after a short delay FinishArrival does the base arrival that was put
 * off.
 */
#include "content/apartments/BasementElevatorTile.h"

#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "ui/UIManager.h"

namespace game {

namespace {

constexpr const char* kShortCircuit = "event:/Apartments/Basement Elevator/Short Circuit Panel";
constexpr const char* kGeneratorDown = "event:/Apartments/Basement Elevator/Genrator Down";
/// The dark settles before the player may move.
constexpr float kDarkSettleTime = 0.4f;

}  // namespace

REGISTER_COMPONENT(BasementElevatorTile);

void BasementElevatorTile::Describe(Type<BasementElevatorTile>& type) {
    using Self = BasementElevatorTile;
    type.Base<BasementTile>()
        .Field("ElevatorAnimator", &Self::ElevatorAnimator, Check::Required)
        .Field("bigSparks", &Self::bigSparks, Check::Required)
        .Field("continuousSparks", &Self::continuousSparks, Check::Required)
        .Field("lightOffCurve", &Self::lightOffCurve)
        .Field("lightOffDuration", &Self::lightOffDuration);
}

void BasementElevatorTile::ReadyBeforeArrival() {
    BasementTile::ReadyBeforeArrival();
    SaveDataApartments& apartments = ApartmentsSave();
    if (apartments.IsBasementElevatorUp) {
        ElevatorAnimator->Object().SetActive(false);
    } else {
        // The room has to be lit before it can go dark: the base's ReadyBetweenArrival takes its
        // look from this flag.
        apartments.IsBasementLightOn = true;
    }
}

void BasementElevatorTile::ReadyAfterArrival() {
    SaveDataApartments& apartments = ApartmentsSave();
    if (apartments.IsBasementElevatorUp) {
        BasementTile::ReadyAfterArrival();
        continuousSparks->Play();
        return;
    }
    UIManager::Instance()->StartCutscene();
    ElevatorAnimator->SetTrigger("mainTrigger");
    // Both flags change as the scene starts, not as it ends, so the save already holds the lift
    // gone and the light out if the scene is cut short.
    apartments.IsBasementElevatorUp = true;
    apartments.IsBasementLightOn = false;
}

bool BasementElevatorTile::IsBlockingInteractionWhileArriving() {
    return HasTileMonologue() || !ApartmentsSave().IsBasementElevatorUp;
}

void BasementElevatorTile::ShowSparks() {
    bigSparks->Play();
    AudioManager::Instance()->PlayOneshot(kShortCircuit);
}

void BasementElevatorTile::TurnLightOff() {
    BeginLightTween();
    // The animated profile is a copy of the dark one, so it is set to fully lit before the tween
    // takes it from 1 down to 0.
    UpdateLight(1);
    Tween::Value(Object(), 1.0f, 0.0f, lightOffDuration, Bind(this, &BasementTile::UpdateLight))
        .Ease(lightOffCurve)
        .OnComplete(Bind(this, &BasementElevatorTile::TurnLightOffComplete));
    AudioManager::Instance()->PlayOneshot(kGeneratorDown);
}

void BasementElevatorTile::TurnLightOffComplete() {
    // The shared dark profile is installed before the animated copy is let go; from then on
    // UpdateLight finds no copy and does nothing.
    SetLightParams(false);
    animatingProfile.reset();
    Delay(kDarkSettleTime, [this] { FinishArrival(); });
}

void BasementElevatorTile::FinishArrival() {
    UIManager::Instance()->StopCutscene(/*updateOrientation=*/false);
    // ReadyAfterArrival returned without the base call on this path, so it is made up for here,
    // once the cutscene is over.
    BasementTile::ReadyAfterArrival();
    continuousSparks->Play();
}

}  // namespace game
