#pragma once

#include "world/tiles/Tile.h"

namespace engine {
struct PostProfile;
}  // namespace engine

namespace game {

/// The laundry, where a washing machine runs for nobody until the player switches it off.
class ShiftedLaundryTile : public Tile {
public:
    static void Describe(Type<ShiftedLaundryTile>& type);

    void ReadyBeforeArrival() override;
    /// Puts up the basement's light or its dark, as the save has it: a game loaded here has not come by the boiler
    /// room, whose tiles give the basement its look.
    void ReadyBetweenArrival() override;
    void ReadyBeforeDeparture() override;
    /// The lighter on the dryer goes once it is in the inventory.
    void Update() override;
    void TurnOffWashingSound();

    std::string WashingMachineNoise;
    /// Optional, and the same as the basement tiles'.
    std::shared_ptr<engine::PostProfile> LightsOnProfile;
    std::shared_ptr<engine::PostProfile> LightsOffProfile;
    /// Optional: Dezuza's lighter as it lies on the dryer, with the glint that shows it in the dark.
    Ref<SceneObject> Lighter;
};

}  // namespace game
