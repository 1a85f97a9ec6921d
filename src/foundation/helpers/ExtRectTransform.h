#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game::ExtRectTransform {

/// Changes the pivot and leaves the rectangle where it is. An empty reference is ignored.
void SetPivot(Ref<RectTransform> rect, Vec2 pivot);

}  // namespace game::ExtRectTransform
