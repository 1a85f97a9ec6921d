/*
 * Sizes a name card to its text, stands it against one side of its parent button, and each frame
 * pushes it back inside the screen's margins. Place sets the position afresh; LateUpdate then
 * corrects it by whatever still sticks out.
 */
#include "world/navigation/NavLabel.h"

#include "core/platform/PlatformManager.h"
#include "engine/base/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

/// The card's height for one line of its em.
constexpr float kLineHeight = 1.4f;

REGISTER_COMPONENT(NavLabel);

void NavLabel::Describe(Type<NavLabel>& type) {
    type.Base<Component>()
        .Field("text", &NavLabel::text, Check::Required)
        .Field("size", &NavLabel::size)
        .Field("padding", &NavLabel::padding)
        .Field("gap", &NavLabel::gap)
        .Field("maxWidth", &NavLabel::maxWidth)
        .Field("margin", &NavLabel::margin);
}

void NavLabel::Set(const std::string& name) {
    if (name.empty()) return Object().SetActive(false);
    text->text = name;
    text->size = SizeHere(size);
    // Measured after the size is set, as the width depends on it. With the default fields in
    // landscape, a name 100 units wide gets a card of 128 by 39.2.
    const float width = std::min(text->PreferredWidth(), maxWidth);
    RectTransform::Of(Object()).SetSizeDelta({width + 2 * padding, text->size * kLineHeight});
    Object().SetActive(true);
}

void NavLabel::Place(Vec2 side) {
    RectTransform& card = RectTransform::Of(Object());
    const RectTransform* button = Object().Parent() ? &RectTransform::Of(*Object().Parent()) : nullptr;
    const Vec2 half = button ? button->Size() / 2.0f : Vec2(0);
    card.SetAnchors(Vec2(0.5f));
    // For side (1, 0) the pivot is (0, 0.5), so the card's left edge stands gap units beyond the
    // button's right edge, whatever the card's width.
    card.SetPivot(Vec2(0.5f) - side * 0.5f);
    card.SetAnchoredPosition(side * (half + gap));
}

void NavLabel::LateUpdate() {
    RectTransform& card = RectTransform::Of(Object());
    const Rect area = card.ScreenRect();
    // Still growing in with its button.
    if (area.width < 1 || card.Width() <= 0) return;
    // Screen pixels per interface unit. At 2, a margin of 12 is 24 pixels, so a card starting at
    // pixel 10 moves 14 pixels, or 7 units, to the right.
    const float pixels = area.width / card.Width();
    const float room = margin * pixels;
    float shift = std::max(0.0f, room - area.x);
    shift -= std::max(0.0f, area.Max().x - (Screen::Size().x - room));
    if (shift != 0) card.SetAnchoredPosition(card.AnchoredPosition() + Vec2(shift / pixels, 0));
}

float NavLabel::SizeHere(float size) {
    return PlatformManager::IsPortrait() ? size * kPortraitTextScale : size;
}

const std::string& NavLabel::Name() const {
    return text->text;
}

}  // namespace game
