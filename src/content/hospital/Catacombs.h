#pragma once

#include "items/Item.h"
#include "world/tiles/Tile.h"

namespace game {

/// The flooded catacombs. The water stands at one of two heights, and drips on every visit.
class CatacombsTile : public Tile {
public:
    static void Describe(Type<CatacombsTile>& type);

    void ReadyBeforeArrival() override;
    void ReadyBeforeDeparture() override;

    static void ToggleWater();
    /// The sound of the water going down, for that many seconds.
    void PlayWaterLoweringSFX(float time);

    Ref<SceneObject> WaterTransform;
    float WaterUpHeight = 0;
    float WaterDownHeight = 0;
    std::string DrippingSFX;
    std::string WaterLoweringSFX;
};

/// The door at the far end, which will not move against the water.
class CatacombsDoorItem : public Item {
public:
    static void Describe(Type<CatacombsDoorItem>& type);

    void OpenDoor();

    Condition PortalState = Condition::SUCCESS;
    Condition FailedState = Condition::FAILURE;
};

}  // namespace game
