/*
 * Gives the player the eyepiece when Dad's note is closed, and clears the one in the box to match.
 * The saved flag hasTakenEyepiece links the two places: EyepieceItem sets it when taken from the
 * box, and the note sets it here. Clicking the eyepiece on the note only closes the overlay,
 * leaving the handover to Deactivate.
 */
#include "content/house/DadsNote.h"

#include "core/save/CurrentSave.h"
#include "items/Item.h"
#include "items/inventory/Inventory.h"
#include "items/viewer/ObjectViewer.h"
#include "ui/UIManager.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/WorldsManager.h"

namespace game {

namespace {

void TakeEyepieceOutOfBox() {
    const Ref<Item> eyepiece = WorldsManager::Instance()->GetItemById(TutorialManager::EYEPIECE_ITEM_ID);
    // Finding no such item is no error: the caller has already set the flag, which is what the
    // note goes by.
    if (!eyepiece) return;
    if (eyepiece->HasState(Condition::SUCCESS)) eyepiece->SetState(Condition::SUCCESS);
    // The mesh and collider take the item away at once; isActive records the same in its save
    // data.
    eyepiece->SetHiddenMesh(true);
    eyepiece->SetActiveCollider(false);
    eyepiece->SetSaveData()->isActive = false;
}

}  // namespace

REGISTER_COMPONENT(DadsNoteLayout);
REGISTER_COMPONENT(DadsNoteEyepieceLayout);

void DadsNoteLayout::Describe(Type<DadsNoteLayout>& type) {
    type.Base<LayoutItem>()
        .Field("EyepieceInventoryID", &DadsNoteLayout::EyepieceInventoryID)
        .Field("Eyepiece", &DadsNoteLayout::Eyepiece, Check::Required);
}

void DadsNoteLayout::Activate() {
    Eyepiece->SetActive(!HouseSave().hasTakenEyepiece);
}

void DadsNoteLayout::Deactivate() {
    // Without this test, each later closing of the note would add another eyepiece.
    if (HouseSave().hasTakenEyepiece) return;
    UIManager& ui = *UIManager::Instance();
    ui.inventory->Add(EyepieceInventoryID, /*itemToZoomOnDragId=*/-1, /*doSave=*/true);
    // The bar is peeked only when the viewer reports that it has hidden, not during the closing
    // itself.
    ui.objectViewer->HandleEvent.Add(this, &DadsNoteLayout::OnObjectViewerEvent);
    HouseSave().hasTakenEyepiece = true;
    TakeEyepieceOutOfBox();
}

void DadsNoteLayout::OnObjectViewerEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    UIManager& ui = *UIManager::Instance();
    ui.objectViewer->HandleEvent.Remove(this, &DadsNoteLayout::OnObjectViewerEvent);
    ui.inventory->Peak();
}

void DadsNoteEyepieceLayout::HandleClick() {
    UIManager::Instance()->CloseCurrentOverlay();
}

}  // namespace game
