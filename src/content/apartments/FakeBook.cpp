/*
 * Carries the hollow book from a click on the shelves to the piece in the player's inventory.
 * ClickBooks opens the book in the viewer when the save allows it, and the viewer's OnShowEnd
 * event then starts the book's animation. The book holds back input until OnAnimationComplete,
 * after which a click on the piece saves the taking, removes the close-up and hides the viewer.
 * The viewer's OnHide event finally brings up the inventory.
 */
#include "content/apartments/FakeBook.h"

#include "core/audio/AudioManager.h"
#include "core/platform/PlatformManager.h"
#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "items/closeups/Container.h"
#include "items/closeups/Layout.h"
#include "items/inventory/Inventory.h"
#include "items/viewer/ObjectViewer.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"

namespace game {

REGISTER_COMPONENT(FakeBookItem);
REGISTER_COMPONENT(FakeBookLayout);
REGISTER_COMPONENT(FakeBookMaquetteLayout);

void FakeBookItem::Describe(Type<FakeBookItem>& type) {
    type.Base<Item>()
        .Field("BookCaseTextItem", &FakeBookItem::BookCaseTextItem)
        .Method("ClickBooks", &FakeBookItem::ClickBooks)
        .Method("ReadNote", &FakeBookItem::ReadNote);
}

// The book opens when FoundDadsNote is true and HasTakenFakeBookMaquettePiece is false. The other
// three combinations lead to the text item, or to nothing if none is set.
void FakeBookItem::ClickBooks() {
    const SaveDataApartments& save = ApartmentsSave();
    if (!save.FoundDadsNote || save.HasTakenFakeBookMaquettePiece) {
        if (BookCaseTextItem) InteractionManager::Instance()->Interact(BookCaseTextItem);
        return;
    }
    // Registered before Interact, so the end of the showing it brings about can't be missed.
    UIManager::Instance()->objectViewer->HandleEvent.Add(this, &FakeBookItem::OnObjectViewerEvent);
    SetState(Condition::FOLLOWUP);
    InteractionManager::Instance()->Interact(this, InteractedFromTile());
}

void FakeBookItem::ReadNote() {
    ApartmentsSave().FoundDadsNote = true;
}

// Events before OnShowEnd leave the handler in place. The first OnShowEnd removes it, even if the
// viewer holds something other than the book, so a later showing doesn't start the animation by
// itself.
void FakeBookItem::OnObjectViewerEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnShowEnd) return;
    const Ref<ObjectViewer> viewer = UIManager::Instance()->objectViewer;
    viewer->HandleEvent.Remove(this, &FakeBookItem::OnObjectViewerEvent);
    if (const auto book = viewer->GetCurrent().As<FakeBookLayout>()) book->StartAnimation();
}

void FakeBookLayout::Describe(Type<FakeBookLayout>& type) {
    type.Base<LayoutItem>()
        .Field("Animator", &FakeBookLayout::Animator)
        .Field("Maquette", &FakeBookLayout::Maquette)
        .Method("OnAnimationComplete", &FakeBookLayout::OnAnimationComplete);
}

// Plays once per instance, as _hasPlayed isn't saved. A repeated call goes straight to the
// finished state, which gives back rotation and input without a second trigger.
void FakeBookLayout::StartAnimation() {
    if (_hasPlayed) return OnAnimationComplete();
    autorotate = false;
    UIManager::Instance()->objectViewer->SetIsInteractable(false);
    // Keeps the piece from being clicked while the book is still opening.
    if (Maquette && Maquette->Collider) Maquette->Collider->SetEnabled(false);
    if (Animator) Animator->SetTrigger("mainTrigger");
    _hasPlayed = true;
}

void FakeBookLayout::OnAnimationComplete() {
    autorotate = true;
    UIManager::Instance()->objectViewer->SetIsInteractable(true);
    // didClick is tested because this can run again after the piece was taken, and its collider
    // must then stay off.
    if (Maquette && Maquette->Collider && !Maquette->didClick) Maquette->Collider->SetEnabled(true);
}

void FakeBookMaquetteLayout::Describe(Type<FakeBookMaquetteLayout>& type) {
    type.Base<InputBehaviour>()
        .Field("FakeBook", &FakeBookMaquetteLayout::FakeBook)
        .Field("ClickableParticle", &FakeBookMaquetteLayout::ClickableParticle)
        .Field("FakeBookZoombubbleId", &FakeBookMaquetteLayout::FakeBookZoombubbleId)
        .Field("MaquettePieceId", &FakeBookMaquetteLayout::MaquettePieceId)
        .Field("Collider", &FakeBookMaquetteLayout::Collider)
        .Method("OnAnimationComplete", &FakeBookMaquetteLayout::OnAnimationComplete)
        .Method("PlayRewardSound", &FakeBookMaquetteLayout::PlayRewardSound);
}

// didClick is set before anything else happens, so a second click can't add the piece twice.
void FakeBookMaquetteLayout::HandleClick() {
    if (didClick) return;
    didClick = true;
    if (Collider) Collider->SetEnabled(false);
    if (ClickableParticle) ClickableParticle->SetActive(false);
    // From here on ClickBooks answers with the text item again. Written before Add, which is asked
    // to save.
    ApartmentsSave().HasTakenFakeBookMaquettePiece = true;
    UIManager& ui = *UIManager::Instance();
    ui.inventory->Add(MaquettePieceId, /*itemToZoomOnDragId=*/-1, /*doSave=*/true);
    // Portrait keeps the close-up as a bubble in the zoom menu, other orientations as a container
    // in the current layout; the same id finds it in both.
    if (PlatformManager::IsPortrait()) {
        ui.PortraitZoomMenu->Close(/*useTween=*/true);
        ui.PortraitZoomMenu->RemoveZoomBubble(FakeBookZoombubbleId);
    } else if (ui.currentLayout) {
        // The book may be opened from somewhere that has no close-up of it.
        if (const auto container = ui.currentLayout->GetContainer(FakeBookZoombubbleId))
            container->Hide(/*permanent=*/true);
    }
    // Registered before Hide, so OnHide is caught even if it is raised during that call.
    ui.objectViewer->HandleEvent.Add(this, &FakeBookMaquetteLayout::OnObjectViewerEvent);
    ui.objectViewer->Hide();
}

void FakeBookMaquetteLayout::OnAnimationComplete() {
    if (FakeBook) FakeBook->OnAnimationComplete();
}

void FakeBookMaquetteLayout::PlayRewardSound() {
    AudioManager::Instance()->PlayRewardSound();
}

// Waits until the viewer is gone before showing the inventory, then detaches so that later hides
// of the viewer don't do it again.
void FakeBookMaquetteLayout::OnObjectViewerEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    UIManager& ui = *UIManager::Instance();
    ui.objectViewer->HandleEvent.Remove(this, &FakeBookMaquetteLayout::OnObjectViewerEvent);
    ui.inventory->Peak();
}

}  // namespace game
