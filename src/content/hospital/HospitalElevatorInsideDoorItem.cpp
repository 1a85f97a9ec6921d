/*
 * Lets the player out of the lift by fading to the lift's entrance in the hallway.
 */
#include "content/hospital/HospitalElevatorInsideDoorItem.h"

#include "content/hospital/PatientWing.h"

namespace game {

REGISTER_COMPONENT(HospitalElevatorInsideDoorItem);

void HospitalElevatorInsideDoorItem::Describe(Type<HospitalElevatorInsideDoorItem>& type) {
    type.Base<HiddenPortalItem>().Method("LeaveElevator", &HospitalElevatorInsideDoorItem::LeaveElevator);
}

void HospitalElevatorInsideDoorItem::LeaveElevator() {
    PatientWing::FadeTo(GetDestination(), TransitionType::FADEOUTIN);
}

std::shared_ptr<TileData> HospitalElevatorInsideDoorItem::GetDestination() {
    // The same world and entrance are asked for on each floor; the floor isn't passed, and the
    // stored one is left unchanged.
    return PatientWing::Entrance(PatientWing::kHallwayWorld, PatientWing::kLiftLandingEntrance);
}

}  // namespace game
