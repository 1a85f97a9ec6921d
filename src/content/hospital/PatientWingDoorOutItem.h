#pragma once

#include "items/variants/HiddenPortalItem.h"

namespace game {

class GenericTween;

/// A patient room's door back to the hallway. A room has one on each side, and only that of its own side leads out.
class PatientWingDoorOutItem : public HiddenPortalItem {
public:
    static void Describe(Type<PatientWingDoorOutItem>& type);

    int RoomNumber() const;
    void SetStartAngle();
    void LeaveRoom();
    std::shared_ptr<TileData> GetDestination() override;
    bool IsArrowVisible() override;

    bool IsLeft = true;
    Ref<GenericTween> DoorTween;

private:
    bool IsOnRoomsSide() const;
};

}  // namespace game
