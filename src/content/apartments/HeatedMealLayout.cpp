/*
 * Trades the heated meal for the model piece on the first click and holds the viewer still while
 * the clip plays. HandleClick does the whole inventory swap up front and then locks the viewer.
 * OnAnimationEnd releases it and shows the piece's text; it is registered by name in Describe, and
 * no code here calls it directly.
 */
#include "content/apartments/HeatedMealLayout.h"

#include "content/apartments/ViewerPeek.h"
#include "core/audio/AudioManager.h"
#include "core/localization/Language.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "items/closeups/LayoutItem.h"
#include "items/inventory/Inventory.h"
#include "items/viewer/ObjectViewer.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(HeatedMealLayout);

void HeatedMealLayout::Describe(Type<HeatedMealLayout>& type) {
    using Self = HeatedMealLayout;
    type.Base<InputBehaviour>()
        .Field("HeatedMealRefId", &Self::HeatedMealRefId)
        .Field("MaquettePieceRefId", &Self::MaquettePieceRefId)
        .Field("ParentLayoutItem", &Self::ParentLayoutItem, Check::Required)
        .Field("Animator", &Self::Animator, Check::Required)
        .Field("IndicationParticle", &Self::IndicationParticle)
        .Field("MaquettePieceText", &Self::MaquettePieceText, Check::TextKey)
        .Method("OnAnimationEnd", &Self::OnAnimationEnd);
}

void HeatedMealLayout::OnCreate() {
    _collider = Object().Get<Collider>();
}

void HeatedMealLayout::HandleClick() {
    // The flag is not cleared here, so a second click can't add the piece twice.
    if (didClick) return;
    didClick = true;
    UIManager& ui = *UIManager::Instance();
    ui.inventory->Add(MaquettePieceRefId, /*itemToZoomOnDragId=*/-1, /*doSave=*/true);
    ui.inventory->Remove(HeatedMealRefId);
    ParentLayoutItem->autorotate = false;
    // Nothing else in this class turns interaction back on, so the clip started below has to end
    // in OnAnimationEnd.
    ui.objectViewer->SetIsInteractable(false);
    if (_collider) _collider->SetEnabled(false);
    Animator->SetTrigger("mainTrigger");
    if (IndicationParticle) IndicationParticle->SetActive(false);
    PeekInventoryWhenViewerHides(*this);
}

void HeatedMealLayout::OnAnimationEnd() {
    UIManager& ui = *UIManager::Instance();
    // Undoes the hold that HandleClick put on the rotation.
    ParentLayoutItem->autorotate = true;
    ui.objectViewer->UpdateText(Language::GetItemOrKey(MaquettePieceText));
    ui.objectViewer->SetIsInteractable(true);
    AudioManager::Instance()->PlayRewardSound();
}

}  // namespace game
