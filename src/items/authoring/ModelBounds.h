#pragma once

#include "foundation/Prelude.h"

namespace game {

enum class NestedItems { Include, Skip };

/// The box around the models on an object and on its descendants that are switched on. `toSpace` leads from the
/// object's own space to the one in which the box is wanted.
Bounds ModelBounds(const SceneObject& object, const Mat4& toSpace = Mat4(1), NestedItems nested = NestedItems::Include);

}  // namespace game
