/*
 * Keeps the bars, the inset of the corner box and the corner radius in step with one value. Each
 * setter stores its number first and then refreshes what depends on it, since the update methods
 * read the fields.
 */
#include "ui/overlays/BorderFrame.h"

#include "engine/ui/RectTransform.h"
#include "ui/overlays/BorderFader.h"
#include "ui/overlays/CornerRadius.h"

namespace game {

REGISTER_COMPONENT(BorderFrame);

void BorderFrame::Describe(Type<BorderFrame>& type) {
    type.Base<Component>()
        .Field("borders", &BorderFrame::borders)
        .Field("cornerRadius", &BorderFrame::cornerRadius)
        .Field("width", &BorderFrame::width)
        .Field("maxCornerRadius", &BorderFrame::maxCornerRadius);
}

void BorderFrame::SetCurrent(float value) {
    current = value;
    for (const auto& border : borders) border->SetCurrent(value);
    UpdateCornerWidth();
    UpdateCornerRadius();
    Object().SetActive(current > 0);
}

void BorderFrame::SetWidth(float value) {
    width = value;
    for (const auto& border : borders) border->SetWidth(value);
    UpdateCornerWidth();
}

void BorderFrame::SetMaxCornerRadius(float value) {
    maxCornerRadius = value;
    UpdateCornerRadius();
}

void BorderFrame::UpdateCornerWidth() {
    if (!cornerRadius) return;
    // The bars slide by their share of the full width, and the corner box follows their inner
    // edges: width 50 at 0.5 insets it by 25 on each side.
    const Vec2 inset(width * current);
    RectTransform::Of(cornerRadius->Object()).SetOffsets(inset, -inset);
}

void BorderFrame::UpdateCornerRadius() {
    // The corners round off as the frame moves in: a maximum of 50 gives a radius of 25 at 0.5.
    if (cornerRadius) cornerRadius->SetCurrentPixelRadius(current * maxCornerRadius);
}

}  // namespace game
