#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Keeps a hint over an item of the current tile: in the close-up that offers it, or else on the tile itself.
class TutorialItemMarker : public Component {
public:
    static void Describe(Type<TutorialItemMarker>& type);

    void Update() override;

    int itemId = 0;
};

}  // namespace game
