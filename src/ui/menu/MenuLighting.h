#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Sets the ambient light of the menu scene, which has no environment to do so.
class MenuLighting : public Component {
public:
    static void Describe(Type<MenuLighting>& type);

    void OnCreate() override;

    /// Linear, like all light.
    Color ambient;
};

}  // namespace game
