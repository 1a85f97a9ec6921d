/*
 * Leads the player out of the patient wing from floor 0 to the main hall's entrance in the main
 * world. One test of the current floor decides both whether the arrow shows and whether there is a
 * destination, so the two can't disagree.
 */
#include "content/hospital/PatientsWingExitItem.h"

#include "content/hospital/PatientWing.h"

namespace game {

REGISTER_COMPONENT(PatientsWingExitItem);

void PatientsWingExitItem::Describe(Type<PatientsWingExitItem>& type) {
    type.Base<HiddenPortalItem>().Method("ExitPatientWing", &PatientsWingExitItem::ExitPatientWing);
}

void PatientsWingExitItem::ExitPatientWing() {
    PatientWing::WalkTo(GetDestination(), Direction::Up);
}

// On a floor other than 0 this is null.
std::shared_ptr<TileData> PatientsWingExitItem::GetDestination() {
    return IsArrowVisible() ? PatientWing::Entrance(PatientWing::kMainWorld, PatientWing::kMainHallEntrance) : nullptr;
}

bool PatientsWingExitItem::IsArrowVisible() {
    return PatientWing::Floor() == 0;
}

}  // namespace game
