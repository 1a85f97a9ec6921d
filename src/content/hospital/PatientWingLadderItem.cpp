#include "content/hospital/PatientWingLadderItem.h"

#include "content/hospital/PatientWing.h"

namespace game {

REGISTER_COMPONENT(PatientWingLadderItem);

void PatientWingLadderItem::Describe(Type<PatientWingLadderItem>& type) {
    type.Base<HiddenPortalItem>()
        .Field("isUp", &PatientWingLadderItem::isUp)
        .Method("UseLadder", &PatientWingLadderItem::UseLadder);
}

void PatientWingLadderItem::UseLadder() {
    // The room reached lies at the same place on the other floor, so its doors know their number.
    PatientWing::SetFloor(PatientWing::Floor() + (isUp ? -1 : 1));
    PatientWing::FadeTo(PatientWing::Entrance(isUp ? PatientWing::kLadderDownWorld : PatientWing::kLadderUpWorld, 0),
                        TransitionType::FADEOUTINFAST);
}

}  // namespace game
