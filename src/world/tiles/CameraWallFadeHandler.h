#pragma once

#include "engine/render/CameraListener.h"
#include "foundation/Prelude.h"

namespace game {

/// Fades the current tile's walls for the present view, just before the world camera looks.
class CameraWallFadeHandler : public Component, public CameraListener {
public:
    static void Describe(Type<CameraWallFadeHandler>& type) { type.Base<Component>(); }

    void OnPreCull() override;
};

}  // namespace game
