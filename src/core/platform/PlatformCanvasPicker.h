#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Switches on the canvas of the layout in use, and the other off.
class PlatformCanvasPicker : public Component {
public:
    static void Describe(Type<PlatformCanvasPicker>& type);
    void OnCreate() override;

    /// Switches both off.
    void DisableMenu();

    Ref<SceneObject> PortraitCanvas;
    Ref<SceneObject> LandscapeCanvas;
};

}  // namespace game
