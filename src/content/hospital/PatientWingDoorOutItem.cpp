/*
 * Leads the player from a patient room back to the hallway tile at the saved coordinate. The
 * door's own number comes from the saved floor and coordinate, while the side that leads out is
 * judged by lastEnteredRoom. LeaveRoom marks the room as entered before it starts the walk and
 * changes the music.
 */
#include "content/hospital/PatientWingDoorOutItem.h"

#include "content/hospital/PatientWing.h"
#include "content/hospital/PatientWingDoorHelper.h"
#include "content/hospital/PatientWingDoorInItem.h"
#include "core/save/CurrentSave.h"
#include "foundation/tweens/GenericTween.h"

namespace game {

namespace {

constexpr float kHallwayMusic = 0.4f;

}  // namespace

REGISTER_COMPONENT(PatientWingDoorOutItem);

void PatientWingDoorOutItem::Describe(Type<PatientWingDoorOutItem>& type) {
    type.Base<HiddenPortalItem>()
        .Field("IsLeft", &PatientWingDoorOutItem::IsLeft)
        .Field("DoorTween", &PatientWingDoorOutItem::DoorTween)
        .Method("LeaveRoom", &PatientWingDoorOutItem::LeaveRoom);
}

int PatientWingDoorOutItem::RoomNumber() const {
    return PatientWing::RoomNumber(IsLeft);
}

void PatientWingDoorOutItem::SetStartAngle() {
    if (!DoorTween) return;
    DoorTween->ShowTarget(PatientWingDoorHelper::HasAlreadyEntered(RoomNumber()) ? PatientWingDoorInItem::kAjar : 0);
    DoorTween->SetOrigin();
}

void PatientWingDoorOutItem::LeaveRoom() {
    // A player who came by a ladder has not passed this room's hallway door, so the mark is made
    // here as well. After climbing from 208 the saved floor is 3, and the right-hand door marks
    // 308.
    PatientWingDoorHelper::MarkAsEntered(RoomNumber());
    PatientWing::WalkTo(PatientWing::Entrance(PatientWing::kHallwayWorld, PatientWing::Coordinate()),
                        IsLeft ? Direction::Left : Direction::Right);
    PatientWing::SetMusic(kHallwayMusic);
}

bool PatientWingDoorOutItem::IsOnRoomsSide() const {
    // Room 307 is odd, so its left door leads out; 308 is even, so its right door does.
    const bool roomIsOdd = HospitalSave().lastEnteredRoom % 2 != 0;
    return IsLeft == roomIsOdd;
}

std::shared_ptr<TileData> PatientWingDoorOutItem::GetDestination() {
    if (!IsOnRoomsSide()) return nullptr;
    return PatientWing::Entrance(PatientWing::kHallwayWorld, PatientWing::Coordinate());
}

bool PatientWingDoorOutItem::IsArrowVisible() {
    return PatientWingDoorHelper::HasAlreadyEntered(RoomNumber());
}

}  // namespace game
