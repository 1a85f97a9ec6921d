/*
 * Runs the television fire as one timed sequence. StartFire checks the conditions, records the
 * fire in the save and turns the player to the television; FireRoutine then plays smoke,
 * sprinklers and doors and shows a text. Closing that text ends the cutscene that began in
 * StartFire. Because the burned flag is set at the very start, later arrivals build the room as it
 * is after the fire.
 */
#include "content/hospital/ElectricWaitingRoomTile.h"

#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/Loops.h"
#include "core/localization/Language.h"
#include "core/platform/PlatformManager.h"
#include "core/save/CurrentSave.h"
#include "engine/render/ParticleSystem.h"
#include "items/Item.h"
#include "items/balloons/Balloon.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"

namespace game {

namespace {

constexpr int kFacingTheTelevision = 0;
constexpr float kBeforeTheSmoke = 0.5f;
constexpr float kBeforeTheFlames = 1;

}  // namespace

REGISTER_COMPONENT(ElectricWaitingRoomTile);

void ElectricWaitingRoomTile::Describe(Type<ElectricWaitingRoomTile>& type) {
    using Self = ElectricWaitingRoomTile;
    type.Base<ElectricReceptionTile>()
        .Field("ElectricityBox", &Self::ElectricityBox, Check::Required)
        .Field("WettenedState", &Self::WettenedState)
        .Field("SafetyDoors", &Self::SafetyDoors, Check::Required)
        .Field("SmokeParticles", &Self::SmokeParticles)
        .Field("SecondsOfSmoke", &Self::SecondsOfSmoke)
        .Field("SecondsOfSprinklersBeforeDoor", &Self::SecondsOfSprinklersBeforeDoor)
        .Field("SprinklersTextRef", &Self::SprinklersTextRef, Check::TextKey)
        .Field("BurningTvSFX", &Self::BurningTvSFX, Check::AudioEvent)
        .Field("WaterOnBoxSFX", &Self::WaterOnBoxSFX, Check::AudioEvent)
        .Field("_safetyDoorsTweenId", &Self::_safetyDoorsTweenId)
        .Method("StartFire", &Self::StartFire)
        .Method("StartFireRoutine", &Self::StartFireRoutine)
        .Method("CheckIfEnabled", &Self::CheckIfEnabled);
}

void ElectricWaitingRoomTile::ReadyBeforeArrival() {
    ElectricReceptionTile::ReadyBeforeArrival();
    const bool dead = HospitalSave().hasTvBurned || !IsPowered();
    // The box gets its state afresh on each arrival, whatever it was before: FOLLOWUP without
    // power or after the fire, DEFAULT otherwise.
    ElectricityBox->SetState(dead ? Condition::FOLLOWUP : Condition::DEFAULT);
}

void ElectricWaitingRoomTile::ReadyAfterArrival() {
    ElectricReceptionTile::ReadyAfterArrival();
    // Doors that a fire left shut, in a save from before they could open, open now.
    if (HospitalSave().hasTvBurned && SafetyDoors->State() == Condition::DEFAULT) OpenSafetyDoors();
    // StartFire makes its own checks, so this call does nothing unless the box is wet, the power
    // is on and the television hasn't burned.
    StartFire();
}

void ElectricWaitingRoomTile::ReadyBeforeDeparture() {
    ElectricReceptionTile::ReadyBeforeDeparture();
    Loops::Stop(BurningTvSFX, 0);
}

void ElectricWaitingRoomTile::StartFire() {
    SaveDataHospital& save = HospitalSave();
    // These checks must come before the flag is set below, because IsPowered turns false as soon
    // as hasTvBurned is true.
    if (!IsPowered() || ElectricityBox->State() != WettenedState || save.hasTvBurned) return;
    // The mark is set well before the doors move, so that it covers the whole fire and not just
    // their tween.
    UtilityManager::Instance()->MarkAnimationAsActive(_safetyDoorsTweenId);
    // From here a second StartFire returns at its first check. If the sequence is cut short with
    // the doors still in DEFAULT, ReadyAfterArrival sees this flag and opens them on the next
    // visit.
    save.hasTvBurned = true;
    for (const auto& object : ItemsToToggle) object->SetActive(false);
    AudioManager::Instance()->PlayOneshot(WaterOnBoxSFX);
    Loops::Stop(SFXToToggle, 0);
    // The player is held from here until the text on the doors has been read, so that nobody walks out of the fire
    // before the doors have opened.
    UIManager::Instance()->StartCutscene();
    // The turn must not end the cutscene, since the fire plays on after it; OnTileMonologueHide
    // ends it instead.
    InteractionManager::Instance()->HandlePreferedOrientation(
        kFacingTheTelevision, [this] { StartFireRoutine(); }, kTurnTimePerSide, /*stopCutsceneAfter=*/false);
}

void ElectricWaitingRoomTile::StartFireRoutine() {
    StartRoutine(FireRoutine());
}

Routine ElectricWaitingRoomTile::FireRoutine() {
    co_await WaitSeconds(kBeforeTheSmoke);
    UIManager& ui = *UIManager::Instance();
    if (PlatformManager::IsPortrait() && ui.PortraitZoomMenu && ui.PortraitZoomMenu->IsOpen()) {
        ui.PortraitZoomMenu->Close(/*useTween=*/true);
    }
    // StartFireRoutine is also registered as a method of its own, so the routine asks for the
    // cutscene itself and doesn't rely on StartFire having done it.
    ui.StartCutscene();
    co_await WaitSeconds(kBeforeTheFlames);
    Loops::Start(BurningTvSFX, 0);
    if (SmokeParticles) SmokeParticles->Play();
    co_await WaitSeconds(SecondsOfSmoke);
    if (Sprinklers) Sprinklers->SetActive(true);
    // The arrival started this loop only if the television had already burned, so the visit with
    // the fire has to start it here. The base class stops it at departure.
    Loops::Start(SprinklersSFX, 0);
    if (SmokeParticles) SmokeParticles->Stop();
    co_await WaitSeconds(SecondsOfSprinklersBeforeDoor);
    Loops::Stop(BurningTvSFX, 0);
    // The same state that ReadyBeforeArrival gives the box on later visits, so the room looks
    // alike now and after a return.
    ElectricityBox->SetState(Condition::FOLLOWUP);
    OpenSafetyDoors();
    _monologue = ui.ShowTileMonologue(Language::GetItemOrKey(SprinklersTextRef));
    // Removing the handler before adding it keeps a single subscription, even if the same balloon
    // is handed out twice.
    _monologue->HandleEvent.Remove(this, &ElectricWaitingRoomTile::OnTileMonologueHide);
    _monologue->HandleEvent.Add(this, &ElectricWaitingRoomTile::OnTileMonologueHide);
}

// Reached from the end of the fire and from an arrival that finds the doors still shut after one.
void ElectricWaitingRoomTile::OpenSafetyDoors() {
    // The doors' tween clears the mark when it has played.
    UtilityManager::Instance()->MarkAnimationAsActive(_safetyDoorsTweenId);
    SafetyDoors->SetState(Condition::SUCCESS);
    InteractionManager::Instance()->Interact(SafetyDoors);
}

void ElectricWaitingRoomTile::OnTileMonologueHide(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    if (_monologue) _monologue->HandleEvent.Remove(this, &ElectricWaitingRoomTile::OnTileMonologueHide);
    UIManager::Instance()->StopCutscene(/*updateOrientation=*/false);
}

void ElectricWaitingRoomTile::CheckIfEnabled(Ref<Item> item) {
    // Looks at the switch alone and not at IsPowered, so the fire makes no difference here. When
    // the switch doesn't match, the item keeps its state and isn't played.
    if (HospitalSave().toggledElectricity != OnWhenToggled) return;
    item->SetState(Condition::SUCCESS);
    InteractionManager::Instance()->Interact(item);
}

}  // namespace game
