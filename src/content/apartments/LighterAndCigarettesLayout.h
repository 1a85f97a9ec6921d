#pragma once

#include "items/closeups/LayoutItem.h"

namespace game {

/// The cigarettes and the lighter in the viewer. Closing the viewer the first time pockets the lighter.
class LighterAndCigarettesLayout : public LayoutItem {
public:
    static void Describe(Type<LighterAndCigarettesLayout>& type);

    void Activate() override;
    void Deactivate() override;

    int LighterInventoryID = 52620;
    Ref<SceneObject> Lighter;
};

}  // namespace game
