#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Switches an optional prop of the hospital's set pieces on or off.
inline void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace game
