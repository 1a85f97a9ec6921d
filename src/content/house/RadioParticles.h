#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Switches its object off once the radio has lost its battery.
class RadioParticles : public Component {
public:
    static void Describe(Type<RadioParticles>& type) { type.Base<Component>(); }

    void Update() override;
};

}  // namespace game
