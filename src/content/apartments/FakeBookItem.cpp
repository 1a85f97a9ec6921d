/*
 * Sends a click on the bookcase either to its ordinary text or, between the reading of the note
 * and the taking of the piece, to the hollow book in the viewer. In the second case it waits for
 * the viewer to finish opening before it starts the book's animation.
 */
#include "content/apartments/FakeBookItem.h"

#include "content/apartments/FakeBookLayout.h"
#include "core/save/CurrentSave.h"
#include "items/viewer/ObjectViewer.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"

namespace game {

REGISTER_COMPONENT(FakeBookItem);

void FakeBookItem::Describe(Type<FakeBookItem>& type) {
    using Self = FakeBookItem;
    type.Base<Item>()
        .Field("BookCaseTextItem", &Self::BookCaseTextItem, Check::Required)
        .Method("ClickBooks", &Self::ClickBooks)
        .Method("ReadNote", &Self::ReadNote);
}

void FakeBookItem::ClickBooks() {
    const SaveDataApartments& apartments = CurrentSave().apartments;
    if (!apartments.FoundDadsNote || apartments.HasTakenFakeBookMaquettePiece)
        return InteractionManager::Instance()->Interact(BookCaseTextItem);
    UIManager::Instance()->objectViewer->HandleEvent.Add(this, &FakeBookItem::OnObjectViewerEvent);
    // Comes before Interact, which then meets this item already in FOLLOWUP.
    SetState(Condition::FOLLOWUP);
    InteractionManager::Instance()->Interact(this, InteractedFromTile());
}

void FakeBookItem::OnObjectViewerEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnShowEnd) return;
    const auto viewer = UIManager::Instance()->objectViewer;
    // Removed before the cast, so the handler goes even when the viewer shows another layout.
    viewer->HandleEvent.Remove(this, &FakeBookItem::OnObjectViewerEvent);
    if (const auto book = viewer->GetCurrent().As<FakeBookLayout>()) book->StartAnimation();
}

void FakeBookItem::ReadNote() {
    CurrentSave().apartments.FoundDadsNote = true;
}

}  // namespace game
