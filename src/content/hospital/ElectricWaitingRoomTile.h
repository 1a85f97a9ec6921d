#pragma once

#include "content/hospital/ElectricReceptionTile.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class Item;
enum class ShowHideEvent;

/// The waiting room. Water on its open electricity box, with the power on, sets the television burning; the
/// sprinklers put it out and open the safety doors, and the power is dead from then on.
class ElectricWaitingRoomTile : public ElectricReceptionTile {
public:
    static constexpr int kSafetyDoorsTweenId = 7040103;

    static void Describe(Type<ElectricWaitingRoomTile>& type);

    void ReadyBeforeArrival() override;
    void ReadyAfterArrival() override;
    void ReadyBeforeDeparture() override;

    /// Starts the fire when the box has just been wetted with the power on, and never a second time.
    void StartFire();
    void StartFireRoutine();
    /// Plays the item in `SUCCESS` while the switch is on.
    void CheckIfEnabled(Ref<Item> item);
    void OnTileMonologueHide(ShowHideEvent event);

    Ref<Item> ElectricityBox;
    Condition WettenedState = Condition::SUCCESS;
    Ref<Item> SafetyDoors;
    Ref<ParticleSystem> SmokeParticles;
    float SecondsOfSmoke = 3;
    float SecondsOfSprinklersBeforeDoor = 2;
    std::string SprinklersTextRef = "WaitingRoom.sprinklers";
    std::string BurningTvSFX;
    std::string WaterOnBoxSFX;
    int _safetyDoorsTweenId = kSafetyDoorsTweenId;

private:
    Routine FireRoutine();
    void OpenSafetyDoors();

    Ref<Balloon> _monologue;
};

}  // namespace game
