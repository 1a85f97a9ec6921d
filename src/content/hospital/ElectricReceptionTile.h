#pragma once

#include "world/tiles/Tile.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

/// A tile of the reception whose lamps, screens and hum follow the power switch, until the fire kills the power.
class ElectricReceptionTile : public Tile {
public:
    static void Describe(Type<ElectricReceptionTile>& type);

    void ReadyBeforeArrival() override;
    void ReadyAfterArrival() override;
    void ReadyBeforeDeparture() override;

    /// The switch's flag equals `OnWhenToggled`, and the television has not burned.
    bool IsPowered() const;

    bool OnWhenToggled = true;
    std::vector<Ref<Animator>> AnimationsToPlay;
    /// Shown while powered.
    std::vector<Ref<SceneObject>> ItemsToToggle;
    /// Shown while unpowered.
    std::vector<Ref<SceneObject>> ItemsToToggleOff;
    /// Loops while powered; may be empty.
    std::string SFXToToggle;
    Ref<SceneObject> Sprinklers;
    std::string SprinklersSFX;
    /// Loops on every visit; may be empty.
    std::string EverPlayingSFX;
};

}  // namespace game
