#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// A switch for a canvas's pointer input: while it is disabled, the pointer passes through the canvas.
/// A canvas without one always takes the pointer.
class GraphicRaycaster : public Component {
public:
    static void Describe(Type<GraphicRaycaster>& type) { type.Base<Component>(); }
};

}  // namespace engine
