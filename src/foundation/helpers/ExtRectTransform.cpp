/*
 * Moves a rectangle's pivot and corrects its local position to match.
 */
#include "foundation/helpers/ExtRectTransform.h"

#include "engine/ui/RectTransform.h"

namespace game {

void ExtRectTransform::SetPivot(Ref<RectTransform> rect, Vec2 pivot) {
    if (!rect) return;
    const Vec3 position = rect->Object().LocalPosition();
    // At a width of 200, moving the pivot from 0 to 0.5 shifts x by 100.
    const Vec2 shift = rect->LocalRect().Size() * (pivot - rect->Pivot());
    rect->SetPivot(pivot);
    rect->Object().SetLocalPosition(position + Vec3(shift, 0));
}

}  // namespace game
