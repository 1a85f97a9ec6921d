#pragma once

#include "items/variants/HiddenPortalItem.h"

namespace game {

/// The lift's door on a landing of the hallway. The lift comes to floors 0 to 2 only.
class HospitalElevatorDoorItem : public HiddenPortalItem {
public:
    static constexpr int kLowestServedFloor = 2;

    static void Describe(Type<HospitalElevatorDoorItem>& type);

    /// Opens in SUCCESS, refuses in FAILURE: the states' modules say how.
    void TryOpen();
    std::shared_ptr<TileData> GetDestination() override;
    /// Once the lift has been ridden, and where it comes.
    bool IsArrowVisible() override;

    int ElevatorTileId = 727;
    std::string OpeningSFX;
};

}  // namespace game
