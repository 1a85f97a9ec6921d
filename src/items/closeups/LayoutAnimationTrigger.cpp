/*
 * Fires an animator trigger on a click, then updates the viewer's text and may switch off its own
 * collider. _isTriggered remembers the click, so that OnEnable can bring back the text and
 * collider state without playing the animation again.
 */
#include "items/closeups/LayoutAnimationTrigger.h"

#include "core/localization/Language.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "items/viewer/ObjectViewer.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(LayoutAnimationTrigger);

void LayoutAnimationTrigger::Describe(Type<LayoutAnimationTrigger>& type) {
    type.Base<InputBehaviour>()
        .Field("HasMultipleAnimations", &LayoutAnimationTrigger::HasMultipleAnimations)
        .Field("DisableColliderAfterPlay", &LayoutAnimationTrigger::DisableColliderAfterPlay)
        .Field("Animator", &LayoutAnimationTrigger::Animator, Check::Required)
        .Field("BlinkingParticle", &LayoutAnimationTrigger::BlinkingParticle)
        .Field("TextIdAfterAnimation", &LayoutAnimationTrigger::TextIdAfterAnimation, Check::TextKey)
        .Field("OverrideCurrentText", &LayoutAnimationTrigger::OverrideCurrentText);
}

void LayoutAnimationTrigger::HandleClick() {
    // A part with a single animation reacts once; one with several fires the same trigger on each
    // click.
    if (_isTriggered && !HasMultipleAnimations) return;
    if (BlinkingParticle) BlinkingParticle->SetActive(false);
    Animator->SetTrigger("mainTrigger");
    ShowText();
    _isTriggered = true;
    DisableSpentCollider();
}

void LayoutAnimationTrigger::OnEnable() {
    if (!_isTriggered) return;
    const auto line = UIManager::Instance()->objectViewer->text;
    // Without OverrideCurrentText, a line that is already visible and not empty is left alone.
    if (OverrideCurrentText || !line->Object().IsActiveSelf() || line->Content().empty()) ShowText();
    DisableSpentCollider();
}

void LayoutAnimationTrigger::ShowText() {
    // An empty id means that the animation leaves the viewer's text as it is.
    if (!TextIdAfterAnimation.empty())
        UIManager::Instance()->objectViewer->UpdateText(Language::GetItemOrKey(TextIdAfterAnimation));
}

void LayoutAnimationTrigger::DisableSpentCollider() {
    Collider* collider = Object().Get<Collider>();
    // A part with several animations keeps its collider whatever DisableColliderAfterPlay says, as
    // it must stay clickable.
    if (collider && DisableColliderAfterPlay && !HasMultipleAnimations) collider->SetEnabled(false);
}

}  // namespace game
