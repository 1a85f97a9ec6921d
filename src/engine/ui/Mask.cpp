/*
 * Describes one rounded rectangle twice, as a hit test for the pointer and as a clip region for
 * drawing.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/drawing/ClipRegion.h"

namespace engine {

REGISTER_COMPONENT(Mask);

void Mask::Describe(Type<Mask>& type) {
    type.Base<Component>().Shorthand("radius").Field("radius", &Mask::radius).Field("softness", &Mask::softness);
}

bool Mask::Contains(Vec2 localPoint) const {
    // Softness plays no part here: a point in the faded margin still counts as inside.
    return RoundedBox{RectTransform::Of(Object()).LocalRect(), radius}.Contains(localPoint);
}

ClipRegion Mask::Region(const Mat4& toPixels) const {
    return ClipRegion::Box({RectTransform::Of(Object()).LocalRect(), radius}, softness, toPixels);
}

}  // namespace engine
