/*
 * Decides whether the lift's door on a landing opens, by comparing the current floor with the
 * lowest one served. The same limit governs the arrow, which also needs an earlier visit to the
 * lift's tile.
 */
#include "content/hospital/HospitalElevatorDoorItem.h"

#include "content/hospital/PatientWing.h"
#include "core/DataManager.h"
#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "world/InteractionManager.h"

namespace game {

REGISTER_COMPONENT(HospitalElevatorDoorItem);

void HospitalElevatorDoorItem::Describe(Type<HospitalElevatorDoorItem>& type) {
    type.Base<HiddenPortalItem>()
        .Field("ElevatorTileId", &HospitalElevatorDoorItem::ElevatorTileId)
        .Field("OpeningSFX", &HospitalElevatorDoorItem::OpeningSFX, Check::AudioEvent)
        .Method("TryOpen", &HospitalElevatorDoorItem::TryOpen);
}

void HospitalElevatorDoorItem::TryOpen() {
    // Floor 2 still opens and floor 3 refuses. Either way the state is set before the interaction
    // below, which plays for both outcomes.
    if (PatientWing::Floor() <= kLowestServedFloor) {
        SetState(Condition::SUCCESS);
        if (!OpeningSFX.empty()) AudioManager::Instance()->PlayOneshot(OpeningSFX);
    } else {
        SetState(Condition::FAILURE);
    }
    InteractionManager::Instance()->Interact(this, /*fromTile=*/true);
}

std::shared_ptr<TileData> HospitalElevatorDoorItem::GetDestination() {
    return DataManager::Instance()->GetTileDataFromId(ElevatorTileId);
}

bool HospitalElevatorDoorItem::IsArrowVisible() {
    // The floor is tested first, so the tile's record is looked up only where the lift comes.
    // Creating a missing record gives the visit count something to be read from before the first
    // ride.
    return PatientWing::Floor() <= kLowestServedFloor &&
           SaveManager::Instance()->GetTileById(ElevatorTileId, /*createIfNotExists=*/true)->visitCount > 0;
}

}  // namespace game
