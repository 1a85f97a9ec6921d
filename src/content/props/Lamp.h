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

    /// For the switch's `toggledEvent`.
    void Toggle(Ref<ModuleToggle> moduleToggle);

    std::shared_ptr<Material> material;
    Color emissionColorOff;
    Color emissionColorOn;
};

}  // namespace game
