#pragma once

#include "content/hospital/PatientWingTile.h"

namespace game {

class PatientWingDoorOutItem;

/// Every ordinary patient room: it takes the furnishing and the side that the rooms table gives the room just entered.
class PatientWingRoomTile : public PatientWingTile {
public:
    static void Describe(Type<PatientWingRoomTile>& type);

    void ReadyBeforeArrival() override;

    Ref<SceneObject> RoomBaseLeft;
    Ref<SceneObject> RoomBaseRight;
    /// One for each variant.
    std::vector<Ref<SceneObject>> RoomLayouts;
    std::vector<Ref<PatientWingDoorOutItem>> DoorItems;
};

}  // namespace game
