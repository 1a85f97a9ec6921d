/*
 * Takes the socket out of a model shown in the object viewer, once per save. A click records the
 * taking in the save, breaks the office tile's own model if that tile is current, adds the item to
 * the inventory and starts the animation with its collapse loop. ShowSocketText ends that sequence
 * after a delay. OnEnable reads the same save flag, so a fresh instance of the model starts out
 * already taken.
 */
#include "content/apartments/ElevatorSocketLayout.h"

#include "content/apartments/OfficeMaquetteTile.h"
#include "content/apartments/ViewerPeek.h"
#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/Loops.h"
#include "core/localization/Language.h"
#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"
#include "items/inventory/Inventory.h"
#include "items/viewer/ObjectViewer.h"
#include "ui/UIManager.h"

namespace game {

namespace {

// Counted from the click. The collapse loop plays through this whole delay, since the callback
// that shows the text also fades the loop out.
constexpr float kSocketTextDelay = 2.8333f;
constexpr float kCollapseFadeTime = 1.5f;
constexpr const char* kSocketText = "APP_Main_3E_OfficeMaquette_SHIFT.Wire";

}  // namespace

REGISTER_COMPONENT(ElevatorSocketLayout);

void ElevatorSocketLayout::Describe(Type<ElevatorSocketLayout>& type) {
    using Self = ElevatorSocketLayout;
    type.Base<InputBehaviour>()
        .Field("Animator", &Self::Animator, Check::Required)
        .Field("IndicationParticle", &Self::IndicationParticle)
        .Field("SocketId", &Self::SocketId)
        .Field("CollapseSFX", &Self::CollapseSFX, Check::AudioEvent)
        .Field("SocketGrabSFX", &Self::SocketGrabSFX, Check::AudioEvent);
}

void ElevatorSocketLayout::OnEnable() {
    if (!CurrentSave().apartments.HasTakenElevatorSocket) return;
    // Taken in an earlier session: this viewer model is new, but the socket is gone.
    didClick = true;
    Animator->SetBool("IsSocketTaken", true);
    if (IndicationParticle) IndicationParticle->SetActive(false);
}

void ElevatorSocketLayout::HandleClick() {
    // didClick covers this instance; the save flag covers one that was enabled before the socket
    // was taken elsewhere.
    if (didClick || CurrentSave().apartments.HasTakenElevatorSocket) return;
    didClick = true;
    // Set ahead of Add, which is called with doSave on, so a save made there already holds the
    // flag.
    CurrentSave().apartments.HasTakenElevatorSocket = true;
    // The model in the room follows the flag when the office is shown next, should it not be on show now.
    if (const auto office = UtilityManager::Instance()->GetCurrentTile().As<OfficeMaquetteTile>())
        office->BreakMaquette();
    UIManager& ui = *UIManager::Instance();
    ui.inventory->Add(SocketId, /*itemToZoomOnDragId=*/-1, /*doSave=*/true);
    if (IndicationParticle) IndicationParticle->SetActive(false);
    Animator->SetTrigger("mainTrigger");
    Delay(kSocketTextDelay, [this] { ShowSocketText(); });
    if (!SocketGrabSFX.empty()) AudioManager::Instance()->PlayOneshot(SocketGrabSFX);
    Loops::Start(CollapseSFX, 0);
    PeekInventoryWhenViewerHides(*this);
}

void ElevatorSocketLayout::ShowSocketText() {
    UIManager::Instance()->objectViewer->UpdateText(Language::GetItemOrKey(kSocketText));
    Loops::Stop(CollapseSFX, kCollapseFadeTime);
}

}  // namespace game
