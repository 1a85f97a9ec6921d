/*
 * Slides a bar by moving its pivot, which shifts the rectangle by a share of its own size, so no
 * screen measurements are needed.
 */
#include "ui/overlays/BorderFader.h"

#include "engine/ui/RectTransform.h"

namespace game {

REGISTER_COMPONENT(BorderFader);

void BorderFader::Describe(Type<BorderFader>& type) {
    type.Base<Component>()
        .Field("rect", &BorderFader::rect, Check::Required)
        .Field("direction", &BorderFader::direction);
}

void BorderFader::SetCurrent(float value) {
    current = value;
    Vec2 pivot = rect->Pivot();
    // Opposite edges mirror each other: at 0.25 a top bar gets pivot.y 0.25 and a bottom bar 0.75.
    // The other axis keeps its pivot.
    switch (direction) {
        case Direction::TOP: pivot.y = value; break;
        case Direction::BOTTOM: pivot.y = 1 - value; break;
        case Direction::LEFT: pivot.x = 1 - value; break;
        case Direction::RIGHT: pivot.x = value; break;
    }
    rect->SetPivot(pivot);
}

void BorderFader::SetWidth(float width) {
    rect->SetSizeDelta(Vec2(width));
}

}  // namespace game
