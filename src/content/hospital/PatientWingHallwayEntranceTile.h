#pragma once

#include "content/hospital/CapsuleTile.h"

namespace game {

/// The first tile of the patient wing. On the ground floor it has the door to the main hall and the organ's capsule
/// can land there; on the floors below it is only a corridor's end.
class PatientWingHallwayEntranceTile : public CapsuleTile {
public:
    static void Describe(Type<PatientWingHallwayEntranceTile>& type);

    void ReadyBeforeArrival() override;
    void ShowCorrectCapsule() override;
    /// The close-up hotspots are left to SetZoomActive, which knows the floor.
    void ReadyAfterArrival() override;
    void ReadyBeforeDeparture() override;

    void SetZoomActive(Ref<Item> itemWithZoom, bool setActive);
    static bool IsZoomDiscovered(int moduleId);

    Ref<SceneObject> TileWithDoorAssets;
    Ref<SceneObject> TileWithoutDoorAssets;
    std::vector<Ref<Item>> TileWithDoorZooms;
    std::vector<Ref<Item>> TileWithoutDoorZooms;

private:
    void SetZoomsActive(const std::vector<Ref<Item>>& items, bool setActive);
};

}  // namespace game
