#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

class ModuleToggle;

/// A shade whose glow follows a switch.
class Lamp : public Component {
public:
    static void Describe(Type<Lamp>& type);

    void OnEnable() override { Follow(); }
    void OnStart() override { Follow(); }

    /// Takes the position of `toggle`. A switch restored from a save raises no event, and the material outlives a game.
    void Follow();
    /// For the switch's `toggledEvent`.
    void Toggle(Ref<ModuleToggle> moduleToggle);

    std::shared_ptr<Material> material;
    Color emissionColorOff;
    Color emissionColorOn;
    /// May be empty.
    Ref<ModuleToggle> toggle;
};

}  // namespace game
