#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Hides the sample objects against which close-up layouts are arranged.
class LayoutsBuilder : public Component {
public:
    static void Describe(Type<LayoutsBuilder>& type);

    void OnCreate() override;

    Ref<SceneObject> inventorySlot;
    Ref<SceneObject> objectViewerItem;
};

}  // namespace game
