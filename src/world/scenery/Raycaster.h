#pragma once

#include "foundation/Prelude.h"

namespace engine {
class GraphicRaycaster;
}

namespace game {

/// Clicks every button of its canvas under a screen point, not only the topmost.
class Raycaster : public Component {
public:
    static void Describe(Type<Raycaster>& type);

    void OnStart() override;
    void Raycast(Vec2 position);

private:
    Ref<GraphicRaycaster> gRaycaster;
};

}  // namespace game
