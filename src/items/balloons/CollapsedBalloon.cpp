/*
 * Shows the dots in the interface's text colour and turns a tap on them into an OnToggle event for
 * whoever listens. Clicks and pointer movements pass through AreLayoutActionsPrevented first and
 * are dropped while it holds. Opening the balloon itself is left to the listener.
 */
#include "items/balloons/CollapsedBalloon.h"

#include "engine/ui/RectTransform.h"
#include "items/balloons/Dots.h"
#include "items/balloons/FloatingBalloons.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(CollapsedBalloon);

void CollapsedBalloon::Describe(Type<CollapsedBalloon>& type) {
    type.Base<LayoutComponent>().Field("dots", &CollapsedBalloon::dots, Check::Required);
}

void CollapsedBalloon::StartShow() {
    LayoutComponent::StartShow();
    dots->SetMainColor(UIManager::Instance()->textColor);
}

void CollapsedBalloon::OnPointerClick() {
    if (AreLayoutActionsPrevented()) return;
    DelegateEvent(ShowHideEvent::OnToggle);
    FloatingBalloons& floating = *UIManager::Instance()->floatingBalloon;
    // Hide, not ForceHide, so a floating balloon that is not hideable stays up.
    if (floating.IsShowing()) floating.Hide();
}

void CollapsedBalloon::OnPointerEnter(const PointerEvent& event) {
    if (!AreLayoutActionsPrevented()) LayoutComponent::OnPointerEnter(event);
}

void CollapsedBalloon::OnPointerExit(const PointerEvent& event) {
    if (!AreLayoutActionsPrevented()) LayoutComponent::OnPointerExit(event);
}

void CollapsedBalloon::SetAnchors(VerticalAlign vAlign) {
    RectTransform::Of(Object()).SetAnchors(AnchorOf(vAlign));
}

}  // namespace game
