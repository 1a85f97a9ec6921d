/*
 * Sizes a menu entry to its label on start and swaps the label's font as the entry is selected or
 * deselected. Enabling it resets both font and animator, so a selection does not survive being
 * switched off.
 */
#include "ui/buttons/MenuArrowButton.h"

#include "engine/animation/Animator.h"

namespace game {

constexpr float kRoomForArrow = 80;

REGISTER_COMPONENT(MenuArrowButton);

void MenuArrowButton::Describe(Type<MenuArrowButton>& type) {
    type.Base<BaseButton>()
        .Field("fontMedium", &MenuArrowButton::fontMedium)
        .Field("fontLight", &MenuArrowButton::fontLight)
        .Field("label", &MenuArrowButton::label)
        .Field("animator", &MenuArrowButton::animator);
}

void MenuArrowButton::OnStart() {
    // A label 120 units wide makes the entry 120 + 80 = 200 wide.
    if (label)
        RectTransform::Of(Object()).SetSizeWithCurrentAnchors(RectAxis::Horizontal,
                                                              label->PreferredWidth() + kRoomForArrow);
    if (!animator) animator = Object().Get<Animator>();
}

void MenuArrowButton::OnEnable() {
    // The qualified name bypasses virtual dispatch, so a derived override of Deselect is not run
    // here.
    MenuArrowButton::Deselect();
    if (animator) animator->SetTrigger("Normal");
}

void MenuArrowButton::Select() {
    if (label) label->SetFont(fontMedium);
}

void MenuArrowButton::Deselect() {
    if (label) label->SetFont(fontLight);
}

}  // namespace game
