/*
 * Takes the player from the hallway through a door into the room that the rooms table holds under
 * the door's number. That number is worked out from the saved floor and coordinate, so the hallway
 * tile must have stored its coordinate before a door is asked anything. EnterRoom marks the room,
 * plays the door's tween and sound and then teleports; TeleportToRoom records the room in the
 * save, where the room tiles look for it on arrival. GetDestination answers where the door leads
 * without marking or recording the room.
 */
#include "content/hospital/PatientWingDoorInItem.h"

#include "content/hospital/PatientWing.h"
#include "content/hospital/PatientWingDoorHelper.h"
#include "content/hospital/PatientWingHallwayTile.h"
#include "content/hospital/PatientWingRooms.h"
#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "foundation/tweens/GenericTween.h"

namespace game {

namespace {

constexpr float kMotherMusic = 0.5f;

// Null for a value outside the enumeration, which the callers treat as a room that does not exist.
const char* WorldOf(PatientWingRoomType type) {
    switch (type) {
        case PatientWingRoomType::RANDOM: return PatientWing::kRoomWorld;
        case PatientWingRoomType::LADDERUP: return PatientWing::kLadderUpWorld;
        case PatientWingRoomType::LADDERDOWN: return PatientWing::kLadderDownWorld;
        case PatientWingRoomType::MOTHER: return PatientWing::kMotherWorld;
    }
    return nullptr;
}

/// The room behind that number, if the table has it.
const PatientWingRoomData* Room(int number) {
    const PatientWingRooms::Table& rooms = PatientWingRooms::Rooms();
    const auto found = rooms.find(number);
    return found == rooms.end() ? nullptr : &found->second;
}

}  // namespace

REGISTER_COMPONENT(PatientWingDoorInItem);

void PatientWingDoorInItem::Describe(Type<PatientWingDoorInItem>& type) {
    type.Base<HiddenPortalItem>()
        .Field("IsLeft", &PatientWingDoorInItem::IsLeft)
        .Field("HallwayTile", &PatientWingDoorInItem::HallwayTile, Check::Required)
        .Field("PossibleDoorTweens", &PatientWingDoorInItem::PossibleDoorTweens)
        .Field("DoorAudio", &PatientWingDoorInItem::DoorAudio, Check::AudioEvent)
        .Method("EnterRoom", &PatientWingDoorInItem::EnterRoom)
        .Method("TeleportToRoom", &PatientWingDoorInItem::TeleportToRoom);
}

int PatientWingDoorInItem::RoomNumber() const {
    return PatientWing::RoomNumber(IsLeft);
}

// The tween belonging to the furnishing now shown, as each furnishing has its own door. A negative
// layout index becomes a huge unsigned one in the cast, so it fails the bounds check and gives
// null like any other index past the end.
Ref<GenericTween> PatientWingDoorInItem::CurrentTween() const {
    const auto index = static_cast<size_t>(HallwayTile->LayoutIndex());
    return index < PossibleDoorTweens.size() ? PossibleDoorTweens[index] : nullptr;
}

void PatientWingDoorInItem::SetStartAngle() {
    const Ref<GenericTween> tween = CurrentTween();
    if (!tween) return;
    tween->ShowTarget(PatientWingDoorHelper::HasAlreadyEntered(RoomNumber()) ? kAjar : 0);
    tween->SetOrigin();
}

void PatientWingDoorInItem::EnterRoom() {
    PatientWingDoorHelper::MarkAsEntered(RoomNumber());
    if (const Ref<GenericTween> tween = CurrentTween()) {
        // The callback captures its own copy of the reference and tests it again when it runs.
        tween->Play([tween] {
            if (tween) tween->ShowOrigin();
        });
    }
    if (!DoorAudio.empty()) AudioManager::Instance()->PlayOneshot(DoorAudio);
    TeleportToRoom();
}

void PatientWingDoorInItem::TeleportToRoom() {
    const int number = RoomNumber();
    const PatientWingRoomData* room = Room(number);
    // Returns before the save is touched, so lastEnteredRoom keeps the previous room when this one
    // is unknown.
    if (!room || !WorldOf(room->RoomType)) return Log::Error("PatientWingDoorInItem - There is no room {}.", number);
    // Must be written before the transition starts: the room tile picks its side and furnishing by
    // this number, and the doors out judge by it which of them leads back.
    HospitalSave().lastEnteredRoom = number;

    const TileDataPtr destination = PatientWing::Entrance(WorldOf(room->RoomType), 0);
    if (room->RoomType != PatientWingRoomType::MOTHER) {
        // FlipX is set for even rooms, so 208 is entered to the left and 301 to the right.
        return PatientWing::WalkTo(destination, room->FlipX ? Direction::Left : Direction::Right);
    }
    PatientWing::SetMusic(kMotherMusic);
    // The direction is fixed here because RoomFor sets no FlipX for this room.
    PatientWing::WalkTo(destination, Direction::Left);
    if (!HospitalSave().foundMotherOnDisplay) UtilityManager::Instance()->CheatingAchievement.Unlock();
}

// Names the same world and entrance 0 as TeleportToRoom; the two must stay in step, or the door
// would announce one place and lead to another.
std::shared_ptr<TileData> PatientWingDoorInItem::GetDestination() {
    const PatientWingRoomData* room = Room(RoomNumber());
    const char* world = room ? WorldOf(room->RoomType) : nullptr;
    return world ? PatientWing::Entrance(world, 0) : nullptr;
}

bool PatientWingDoorInItem::IsArrowVisible() {
    return PatientWingDoorHelper::HasAlreadyEntered(RoomNumber());
}

}  // namespace game
