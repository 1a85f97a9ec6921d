/*
 * Paints an icon button's image, border and disc from one colour, and lets two rules drive the
 * turn button's visibility and its clicks. SetColor works out the disc's tint and ends in Paint,
 * which skips the optional parts that are absent.
 */
#include "world/navigation/IconNavButton.h"

#include "core/platform/PlatformManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "world/rules/PossibleInteractionManager.h"

namespace game {

constexpr float kPortraitDiscAlpha = 0.35f;

REGISTER_COMPONENT(IconNavButton);
REGISTER_COMPONENT(TurnButton);

void IconNavButton::Describe(Type<IconNavButton>& type) {
    type.Base<NavButton>().Field("bg", &IconNavButton::bg).Field("border", &IconNavButton::border);
}

void IconNavButton::StartShow() {
    RectTransform::Of(image->Object()).SetAnchoredPosition(Vec2(0));
    // The wanted colour is compared again on each showing, so a button whose colour is out of date
    // is repainted as it appears.
    if (buttonColor != WantedColor()) SetColor(WantedColor());
}

void IconNavButton::SetColor(Color color) {
    NavButton::SetColor(color);
    // Paint reads this, so it is set first; alpha 0 in landscape leaves the disc unseen.
    buttonTransp = PlatformManager::IsPortrait() ? Color::White().WithAlpha(kPortraitDiscAlpha) : color.WithAlpha(0);
    Paint();
}

void IconNavButton::Paint() {
    image->SetTint(buttonColor);
    if (bg) bg->SetTint(buttonTransp);
    if (border) border->SetTint(buttonColor);
}

void TurnButton::Describe(Type<TurnButton>& type) {
    type.Base<IconNavButton>();
}

void TurnButton::OnCreate() {
    PossibleInteractionManager& rules = *PossibleInteractionManager::Instance();
    rules.IsTurnButtonVisible.Follow(this, &TurnButton::UpdateVisibility);
    rules.IsTurnClickAllowed.Follow(this, &TurnButton::UpdateEnabled);
}

}  // namespace game
