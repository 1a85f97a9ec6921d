#include "content/apartments/ShiftedLaundryTile.h"

#include "core/audio/Loops.h"
#include "core/save/CurrentSave.h"

namespace game {

REGISTER_COMPONENT(ShiftedLaundryTile);

void ShiftedLaundryTile::Describe(Type<ShiftedLaundryTile>& type) {
    type.Base<Tile>()
        .Field("WashingMachineNoise", &ShiftedLaundryTile::WashingMachineNoise, Check::Required | Check::AudioEvent)
        .Method("TurnOffWashingSound", &ShiftedLaundryTile::TurnOffWashingSound);
}

void ShiftedLaundryTile::ReadyBeforeArrival() {
    Tile::ReadyBeforeArrival();
    if (ApartmentsSave().IsWashingMachineRunning) Loops::Start(WashingMachineNoise);
}

void ShiftedLaundryTile::ReadyBeforeDeparture() {
    Tile::ReadyBeforeDeparture();
    if (ApartmentsSave().IsWashingMachineRunning) Loops::Stop(WashingMachineNoise);
}

void ShiftedLaundryTile::TurnOffWashingSound() {
    ApartmentsSave().IsWashingMachineRunning = false;
    Loops::Stop(WashingMachineNoise);
}

}  // namespace game
