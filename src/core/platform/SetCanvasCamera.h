#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Canvas;
}

namespace game {

/// Gives a canvas one of the game scene's cameras, which a world's scene cannot name.
class SetCanvasCamera : public Component {
public:
    enum class CameraType { World, UI3D, UI };

    static void Describe(Type<SetCanvasCamera>& type);
    void OnStart() override;

    CameraType camera = CameraType::World;
    /// The one on the same object unless set.
    Ref<Canvas> canvas;
};

}  // namespace game
