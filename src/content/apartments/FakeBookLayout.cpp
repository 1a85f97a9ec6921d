/*
 * Plays the book's opening once per instance and shuts out input meanwhile. StartAnimation turns
 * off rotation, viewer input and the piece's collider; OnAnimationComplete turns all three back
 * on, so each start needs its completion call.
 */
#include "content/apartments/FakeBookLayout.h"

#include "content/apartments/FakeBookMaquetteLayout.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "items/viewer/ObjectViewer.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(FakeBookLayout);

void FakeBookLayout::Describe(Type<FakeBookLayout>& type) {
    type.Base<LayoutItem>()
        .Field("Animator", &FakeBookLayout::Animator, Check::Required)
        .Field("Maquette", &FakeBookLayout::Maquette, Check::Required)
        .Method("OnAnimationComplete", &FakeBookLayout::OnAnimationComplete);
}

void FakeBookLayout::StartAnimation() {
    // A second start has no animation to wait for, so it restores input at once instead of locking
    // it.
    if (_hasPlayed) return OnAnimationComplete();
    autorotate = false;
    UIManager::Instance()->objectViewer->SetIsInteractable(false);
    SetMaquetteClickable(false);
    Animator->SetTrigger("mainTrigger");
    _hasPlayed = true;
}

void FakeBookLayout::OnAnimationComplete() {
    autorotate = true;
    UIManager::Instance()->objectViewer->SetIsInteractable(true);
    SetMaquetteClickable(true);
}

void FakeBookLayout::SetMaquetteClickable(bool clickable) {
    if (Maquette->Collider) Maquette->Collider->SetEnabled(clickable);
}

}  // namespace game
