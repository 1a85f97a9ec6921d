/*
 * Drives doors whose state decides what using them does. LockedDoorItem moves once to its unlocked
 * state, while RevovavsOfficeDoorItem picks its state anew from the save on each use.
 */
#include "content/apartments/OfficeDoors.h"

#include "core/save/CurrentSave.h"
#include "world/InteractionManager.h"

namespace game {

REGISTER_COMPONENT(LockedDoorItem);
REGISTER_COMPONENT(RevovavsOfficeDoorItem);
REGISTER_COMPONENT(OfficeDoorHoleItem);

void LockedDoorItem::Describe(Type<LockedDoorItem>& type) {
    type.Base<DoorItem>()
        .Field("DoorZoom", &LockedDoorItem::DoorZoom)
        .Field("UnlockedState", &LockedDoorItem::UnlockedState)
        .Method("Unlock", &LockedDoorItem::Unlock);
}

bool LockedDoorItem::IsArrowVisible() {
    // The arrow appears after a first click and goes away once the office is unlocked in the save.
    return HasEverBeenClicked() && !ApartmentsSave().UnlockedOfficeRevovav;
}

void LockedDoorItem::TriggeredFromTwinItem(Ref<Item> twin) {
    // Unlocked first, so that the base class handles the trigger with the new state already set.
    Unlock();
    DoorItem::TriggeredFromTwinItem(twin);
}

void LockedDoorItem::Unlock() {
    // A repeated call must not push the door and its zoom back to UnlockedState if their states
    // have moved on since.
    if (_isUnlocked) return;
    _isUnlocked = true;
    SetState(UnlockedState);
    if (DoorZoom) DoorZoom->SetState(UnlockedState);
}

void RevovavsOfficeDoorItem::Describe(Type<RevovavsOfficeDoorItem>& type) {
    type.Base<DoorItem>().Method("InteractWithDoor", &RevovavsOfficeDoorItem::InteractWithDoor);
}

void RevovavsOfficeDoorItem::InteractWithDoor() {
    // The state has to be set before Interact, which is then run on this same item.
    SetState(ApartmentsSave().UnlockedOfficeRevovav ? Condition::SUCCESS : Condition::FAILURE);
    InteractionManager::Instance()->Interact(this, /*fromTile=*/true);
}

}  // namespace game
