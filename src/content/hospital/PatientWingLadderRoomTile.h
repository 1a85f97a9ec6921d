#pragma once

#include "content/hospital/PatientWingTile.h"

namespace game {

class PatientWingDoorOutItem;

/// A patient room with a ladder through its floor or its ceiling, on whichever side of the hallway it lies.
class PatientWingLadderRoomTile : public PatientWingTile {
public:
    static void Describe(Type<PatientWingLadderRoomTile>& type);

    void ReadyBeforeArrival() override;

    Ref<SceneObject> RoomLeft;
    Ref<SceneObject> RoomRight;
    std::vector<Ref<PatientWingDoorOutItem>> DoorItems;
};

}  // namespace game
