/*
 * Lets the player pull the socket out of the office model and keeps the tile in step with that.
 * HasTakenElevatorSocket in the save is the shared state: the click sets it and breaks the model
 * on the current tile, and a later arrival breaks it again from the save. The click also starts
 * the clip, the collapse loop and a delayed text, and listens for the viewer's hiding so that the
 * inventory can peek.
 */
#include "content/apartments/OfficeMaquette.h"

#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/Loops.h"
#include "core/localization/Language.h"
#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"
#include "items/Item.h"
#include "items/inventory/Inventory.h"
#include "items/viewer/ObjectViewer.h"
#include "ui/UIManager.h"

namespace game {

namespace {

constexpr float kSocketTextDelay = 2.8333f;
constexpr float kCollapseFadeOut = 1.5f;
constexpr const char* kSocketText = "APP_Main_3E_OfficeMaquette_SHIFT.Wire";

}  // namespace

REGISTER_COMPONENT(OfficeMaquetteTile);
REGISTER_COMPONENT(ElevatorSocketLayout);

void OfficeMaquetteTile::Describe(Type<OfficeMaquetteTile>& type) {
    type.Base<Tile>()
        .Field("CleanMaquette", &OfficeMaquetteTile::CleanMaquette, Check::Required)
        .Field("BrokenMaquette", &OfficeMaquetteTile::BrokenMaquette, Check::Required)
        .Field("MaquetteZoomItem", &OfficeMaquetteTile::MaquetteZoomItem);
}

void OfficeMaquetteTile::ReadyBeforeArrival() {
    Tile::ReadyBeforeArrival();
    // Done before arrival, so the player doesn't see the whole model first.
    if (ApartmentsSave().HasTakenElevatorSocket) BreakMaquette();
}

void OfficeMaquetteTile::BreakMaquette() {
    CleanMaquette->SetActive(false);
    BrokenMaquette->SetActive(true);
    // Skips the call when the state is already reached, as this runs on each arrival after the
    // socket is gone as well as on the click. The zoom item may be none.
    if (MaquetteZoomItem && MaquetteZoomItem->State() != Condition::SUCCESS) {
        MaquetteZoomItem->SetState(Condition::SUCCESS);
    }
}

void ElevatorSocketLayout::Describe(Type<ElevatorSocketLayout>& type) {
    type.Base<InputBehaviour>()
        .Field("Animator", &ElevatorSocketLayout::Animator)
        .Field("IndicationParticle", &ElevatorSocketLayout::IndicationParticle)
        .Field("SocketId", &ElevatorSocketLayout::SocketId)
        .Field("CollapseSFX", &ElevatorSocketLayout::CollapseSFX, Check::AudioEvent)
        .Field("SocketGrabSFX", &ElevatorSocketLayout::SocketGrabSFX, Check::AudioEvent);
}

void ElevatorSocketLayout::OnEnable() {
    // Read each time it is shown: the viewer keeps this object, and a reload must not offer the socket again.
    if (!ApartmentsSave().HasTakenElevatorSocket) return;
    // Closes HandleClick for this object, just as a real click would.
    didClick = true;
    // A lasting bool rather than the click's mainTrigger, since here the socket is already out and
    // the pull is not to be played.
    if (Animator) Animator->SetBool("IsSocketTaken", true);
    if (IndicationParticle) IndicationParticle->SetActive(false);
}

void ElevatorSocketLayout::OnDisable() {
    // A viewer closed before the text came would otherwise leave the collapse sounding.
    Loops::Stop(CollapseSFX, kCollapseFadeOut);
}

void ElevatorSocketLayout::HandleClick() {
    // The local flag stops a second click on this object; the saved one also covers an object
    // whose own flag was not set.
    if (didClick || ApartmentsSave().HasTakenElevatorSocket) return;
    didClick = true;
    // Set before Add is asked to save, so that a save made there already knows the socket is gone.
    ApartmentsSave().HasTakenElevatorSocket = true;
    // On a tile of another type the cast gives none, and the model is broken at the office's next
    // arrival instead.
    if (const auto office = UtilityManager::Instance()->GetCurrentTile().As<OfficeMaquetteTile>()) {
        office->BreakMaquette();
    }
    UIManager& ui = *UIManager::Instance();
    ui.inventory->Add(SocketId, /*itemToZoomOnDragId=*/-1, /*doSave=*/true);
    if (IndicationParticle) IndicationParticle->SetActive(false);
    if (Animator) Animator->SetTrigger("mainTrigger");
    // The text ends the collapse too: ShowSocketText starts the fade-out of the loop begun below.
    Delay(kSocketTextDelay, [this] { ShowSocketText(); });
    if (!SocketGrabSFX.empty()) AudioManager::Instance()->PlayOneshot(SocketGrabSFX);
    Loops::Start(CollapseSFX, 0);
    ui.objectViewer->HandleEvent.Add(this, &ElevatorSocketLayout::OnObjectViewerEvent);
}

void ElevatorSocketLayout::ShowSocketText() {
    UIManager::Instance()->objectViewer->UpdateText(Language::GetItemOrKey(kSocketText));
    Loops::Stop(CollapseSFX, kCollapseFadeOut);
}

void ElevatorSocketLayout::OnObjectViewerEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    UIManager& ui = *UIManager::Instance();
    // Removes itself at the first hide, so one pull makes the inventory peek once and later
    // closings do nothing here.
    ui.objectViewer->HandleEvent.Remove(this, &ElevatorSocketLayout::OnObjectViewerEvent);
    ui.inventory->Peak();
}

}  // namespace game
