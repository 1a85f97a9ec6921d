/*
 * Waits for the viewer to hide after the fuse has been picked up, then sets the capsule opener
 * going. TriggerAnimationAfterPickUp only subscribes; the work is done in OnObjectViewerEvent,
 * once for each subscription.
 */
#include "content/hospital/VendingMachineFuseItem.h"

#include "items/viewer/ObjectViewer.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"

namespace game {

REGISTER_COMPONENT(VendingMachineFuseItem);

void VendingMachineFuseItem::Describe(Type<VendingMachineFuseItem>& type) {
    type.Base<Item>()
        .Field("CapsuleOpener", &VendingMachineFuseItem::CapsuleOpener, Check::Required)
        .Method("TriggerAnimationAfterPickUp", &VendingMachineFuseItem::TriggerAnimationAfterPickUp);
}

void VendingMachineFuseItem::TriggerAnimationAfterPickUp() {
    const auto viewer = UIManager::Instance()->objectViewer;
    // Removing first keeps a single subscription when this is called twice, so one hide can't run
    // the opener twice.
    viewer->HandleEvent.Remove(this, &VendingMachineFuseItem::OnObjectViewerEvent);
    viewer->HandleEvent.Add(this, &VendingMachineFuseItem::OnObjectViewerEvent);
}

void VendingMachineFuseItem::OnObjectViewerEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    UIManager::Instance()->objectViewer->HandleEvent.Remove(this, &VendingMachineFuseItem::OnObjectViewerEvent);
    // The state has to change before the interaction, so that Interact finds the opener in
    // FOLLOWUP and not in its earlier state.
    CapsuleOpener->SetState(Condition::FOLLOWUP);
    InteractionManager::Instance()->Interact(CapsuleOpener, /*fromTile=*/false);
}

}  // namespace game
