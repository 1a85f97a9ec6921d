/*
 * Hands over the piece inside the book and retires the book's close-up. A click marks the piece as
 * taken in the save, adds it to the inventory, drops the close-up and hides the viewer. The piece
 * also passes the end of the opening animation on to the book, which gives input back.
 */
#include "content/apartments/FakeBookMaquetteLayout.h"

#include "content/apartments/FakeBookLayout.h"
#include "content/apartments/ViewerPeek.h"
#include "core/audio/AudioManager.h"
#include "core/platform/PlatformManager.h"
#include "core/save/CurrentSave.h"
#include "engine/physics/Collider.h"
#include "items/closeups/Container.h"
#include "items/closeups/Layout.h"
#include "items/inventory/Inventory.h"
#include "items/viewer/ObjectViewer.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(FakeBookMaquetteLayout);

void FakeBookMaquetteLayout::Describe(Type<FakeBookMaquetteLayout>& type) {
    using Self = FakeBookMaquetteLayout;
    type.Base<InputBehaviour>()
        .Field("FakeBook", &Self::FakeBook, Check::Required)
        .Field("ClickableParticle", &Self::ClickableParticle)
        .Field("FakeBookZoombubbleId", &Self::FakeBookZoombubbleId)
        .Field("MaquettePieceId", &Self::MaquettePieceId)
        .Field("Collider", &Self::Collider, Check::Required)
        .Method("OnAnimationComplete", &Self::OnAnimationComplete)
        .Method("PlayRewardSound", &Self::PlayRewardSound);
}

void FakeBookMaquetteLayout::HandleClick() {
    if (didClick) return;
    // Set first, so a further click returns above even if the book switches the collider on again.
    didClick = true;
    Collider->SetEnabled(false);
    if (ClickableParticle) ClickableParticle->SetActive(false);
    CurrentSave().apartments.HasTakenFakeBookMaquettePiece = true;
    UIManager& ui = *UIManager::Instance();
    ui.inventory->Add(MaquettePieceId, /*itemToZoomOnDragId=*/-1, /*doSave=*/true);
    ForgetBookCloseUp();
    // Must be arranged before Hide below, or the hiding it waits for could already be over.
    PeekInventoryWhenViewerHides(*this);
    ui.objectViewer->Hide();
}

// Removes the way back to the emptied book: a bubble of the zoom menu in portrait, otherwise a
// container of the current layout. A layout without that container is left as it is.
void FakeBookMaquetteLayout::ForgetBookCloseUp() const {
    UIManager& ui = *UIManager::Instance();
    if (PlatformManager::IsPortrait()) {
        ui.PortraitZoomMenu->Close(/*useTween=*/true);
        ui.PortraitZoomMenu->RemoveZoomBubble(FakeBookZoombubbleId);
        return;
    }
    // The book may have been opened from the inventory, with no close-up of the shelf on show.
    if (!ui.currentLayout) return;
    if (const auto container = ui.currentLayout->GetContainer(FakeBookZoombubbleId))
        container->Hide(/*permanent=*/true);
}

void FakeBookMaquetteLayout::OnAnimationComplete() {
    FakeBook->OnAnimationComplete();
}

void FakeBookMaquetteLayout::PlayRewardSound() {
    AudioManager::Instance()->PlayRewardSound();
}

}  // namespace game
