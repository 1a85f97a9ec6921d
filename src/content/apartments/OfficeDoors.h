#pragma once

#include "items/variants/DoorItem.h"

namespace game {

/// A door that opens for good the first time the other side is used, and says it is locked until then.
class LockedDoorItem : public DoorItem {
public:
    static void Describe(Type<LockedDoorItem>& type);

    bool IsArrowVisible() override;
    void TriggeredFromTwinItem(Ref<Item> twin) override;
    void Unlock();

    /// May be empty.
    Ref<Item> DoorZoom;
    Condition UnlockedState = Condition::FOLLOWUP;

private:
    bool _isUnlocked = false;
};

/// The door of Revovav's office, which lets the player in once the treehouse model in the flat is whole.
class RevovavsOfficeDoorItem : public DoorItem {
public:
    static void Describe(Type<RevovavsOfficeDoorItem>& type);

    void InteractWithDoor();
};

/// The way out of the office, always offered.
class OfficeDoorHoleItem : public DoorItem {
public:
    static void Describe(Type<OfficeDoorHoleItem>& type) { type.Base<DoorItem>(); }

    bool IsArrowVisible() override { return true; }
};

}  // namespace game
