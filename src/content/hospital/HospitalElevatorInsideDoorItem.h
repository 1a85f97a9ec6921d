#pragma once

#include "items/variants/HiddenPortalItem.h"

namespace game {

/// The lift's door, from inside: it lets the player out on the floor the lift stands at.
class HospitalElevatorInsideDoorItem : public HiddenPortalItem {
public:
    static void Describe(Type<HospitalElevatorInsideDoorItem>& type);

    /// Always by a fade, which lets the landing play its doors.
    void LeaveElevator();
    std::shared_ptr<TileData> GetDestination() override;
    bool IsArrowVisible() override { return true; }
};

}  // namespace game
