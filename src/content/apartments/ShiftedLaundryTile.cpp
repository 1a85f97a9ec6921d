/*
 * Brings the laundry in line with the apartments save. The washing machine's loop starts before
 * arrival and stops before departure while the save has the machine running, the lit or dark
 * profile is put up as the player arrives, and the lighter follows its flag on each update.
 */
#include "content/apartments/ShiftedLaundryTile.h"

#include "core/audio/Loops.h"
#include "core/environment/EnvironmentManager.h"
#include "core/save/CurrentSave.h"
#include "engine/render/PostProfile.h"

namespace game {

REGISTER_COMPONENT(ShiftedLaundryTile);

void ShiftedLaundryTile::Describe(Type<ShiftedLaundryTile>& type) {
    type.Base<Tile>()
        .Field("WashingMachineNoise", &ShiftedLaundryTile::WashingMachineNoise, Check::Required | Check::AudioEvent)
        .Field("LightsOnProfile", &ShiftedLaundryTile::LightsOnProfile)
        .Field("LightsOffProfile", &ShiftedLaundryTile::LightsOffProfile)
        .Field("Lighter", &ShiftedLaundryTile::Lighter)
        .Method("TurnOffWashingSound", &ShiftedLaundryTile::TurnOffWashingSound);
}

void ShiftedLaundryTile::ReadyBeforeArrival() {
    Tile::ReadyBeforeArrival();
    if (ApartmentsSave().IsWashingMachineRunning) Loops::Start(WashingMachineNoise);
}

void ShiftedLaundryTile::ReadyBetweenArrival() {
    Tile::ReadyBetweenArrival();
    // Either profile may be unset; the look then stays as it is.
    const auto profile = ApartmentsSave().IsBasementLightOn ? LightsOnProfile : LightsOffProfile;
    if (!profile) return;
    EnvironmentManager& environment = *EnvironmentManager::Instance();
    // With no current environment, only the manager gets the profile.
    if (environment.currentEnvironment) environment.currentEnvironment->EnvironmentProfile = profile;
    environment.OverwritePostProcessingProfile(profile);
}

void ShiftedLaundryTile::ReadyBeforeDeparture() {
    Tile::ReadyBeforeDeparture();
    if (ApartmentsSave().IsWashingMachineRunning) Loops::Stop(WashingMachineNoise);
}

void ShiftedLaundryTile::Update() {
    Tile::Update();
    const bool lying = !ApartmentsSave().HasTakenLighter;
    // Compares first, so SetActive is called only when the flag and the object disagree.
    if (Lighter && Lighter->IsActiveSelf() != lying) Lighter->SetActive(lying);
}

void ShiftedLaundryTile::TurnOffWashingSound() {
    // With the flag cleared, ReadyBeforeDeparture no longer stops the loop, so it has to be
    // stopped here.
    ApartmentsSave().IsWashingMachineRunning = false;
    Loops::Stop(WashingMachineNoise);
}

}  // namespace game
