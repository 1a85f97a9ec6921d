#pragma once

#include "items/variants/HiddenPortalItem.h"

namespace game {

class GenericTween;
class PatientWingHallwayTile;

/// A door from the hallway into a patient room. The room behind it is the one that the rooms table gives its number.
class PatientWingDoorInItem : public HiddenPortalItem {
public:
    /// How far a door that has been used stands open.
    static constexpr float kAjar = 0.15f;

    static void Describe(Type<PatientWingDoorInItem>& type);

    int RoomNumber() const;
    /// Ajar once the room has been entered, else shut.
    void SetStartAngle();
    void EnterRoom();
    void TeleportToRoom();
    std::shared_ptr<TileData> GetDestination() override;
    bool IsArrowVisible() override;

    bool IsLeft = true;
    Ref<PatientWingHallwayTile> HallwayTile;
    /// One for each furnishing of the hallway.
    std::vector<Ref<GenericTween>> PossibleDoorTweens;
    /// May be empty.
    std::string DoorAudio;

private:
    Ref<GenericTween> CurrentTween() const;
};

}  // namespace game
