/*
 * Fades a canvas group to 0 while a rule holds and back to 1 when it does not. The base class does
 * the fading and asks its subclass, through GetRequirement, which rule to follow. The first state
 * is set without a fade, and later changes arrive through the rule's onChange.
 */
#include "ui/overlays/HiderBasedOnRequirement.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "world/rules/PossibleInteractionManager.h"

namespace game {

void HiderBasedOnRequirement::Describe(Type<HiderBasedOnRequirement>& type) {
    type.Base<Component>()
        .Field("canvasGroup", &HiderBasedOnRequirement::canvasGroup, Check::Required)
        .Field("timeToFadeIn", &HiderBasedOnRequirement::timeToFadeIn)
        .Field("timeToFadeOut", &HiderBasedOnRequirement::timeToFadeOut);
}

void HiderBasedOnRequirement::OnCreate() {
    Requirement& requirement = GetRequirement();
    UpdateCanvasGroup(requirement.Check() ? 0 : 1);
    requirement.onChange.Add(this, &HiderBasedOnRequirement::SetHidden);
}

void HiderBasedOnRequirement::SetHidden(bool isHidden) {
    const float alpha = canvasGroup->alpha;
    // At alpha 0.25, hiding takes a quarter of timeToFadeOut and showing takes three quarters of
    // timeToFadeIn.
    const float seconds = isHidden ? alpha * timeToFadeOut : (1 - alpha) * timeToFadeIn;
    Tween::Cancel(Object());
    Tween::Value(Object(), alpha, isHidden ? 0.0f : 1.0f, seconds,
                 Bind(this, &HiderBasedOnRequirement::UpdateCanvasGroup));
}

void HiderBasedOnRequirement::UpdateCanvasGroup(float alpha) {
    canvasGroup->alpha = alpha;
    // Anything above 0 counts as visible, so the group takes input from the first step of a fade
    // in to the last of a fade out.
    canvasGroup->interactable = alpha > 0;
    // A button that cannot be seen must not swallow a tap meant for what lies behind it.
    canvasGroup->blocksRaycasts = alpha > 0;
}

REGISTER_COMPONENT(AllUIButtonsHider);

void AllUIButtonsHider::Describe(Type<AllUIButtonsHider>& type) {
    type.Base<HiderBasedOnRequirement>();
}

// Returns a reference because the base class subscribes to the manager's own rule object, not to a
// copy.
Requirement& AllUIButtonsHider::GetRequirement() {
    return PossibleInteractionManager::Instance()->IsAllUIHidden;
}

REGISTER_COMPONENT(BottomRowUIHider);

void BottomRowUIHider::Describe(Type<BottomRowUIHider>& type) {
    type.Base<HiderBasedOnRequirement>();
}

Requirement& BottomRowUIHider::GetRequirement() {
    return PossibleInteractionManager::Instance()->IsBottomRowUIHidden;
}

}  // namespace game
