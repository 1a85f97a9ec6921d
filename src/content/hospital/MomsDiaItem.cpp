/*
 * Plays the ending that follows the taking of the slide, as a chain of handlers that each work
 * once. TakeDia waits for the object viewer to close, that closing shows a text, and closing the
 * text resets the place in the patient wing and fades to the main hall. Leaving the room earlier
 * breaks the chain off.
 */
#include "content/hospital/MomsDiaItem.h"

#include "content/hospital/PatientWing.h"
#include "core/localization/Language.h"
#include "core/save/CurrentSave.h"
#include "items/balloons/Balloon.h"
#include "items/viewer/ObjectViewer.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(MomsDiaItem);

MomsDiaItem::MomsDiaItem() {
    // Its room's departure is what lets go of the ending that taking it began.
    triggerOnTilePhaseChange = true;
}

void MomsDiaItem::Describe(Type<MomsDiaItem>& type) {
    type.Base<Item>()
        .Field("TextOnTakenRef", &MomsDiaItem::TextOnTakenRef, Check::Required | Check::TextKey)
        .Method("MarkAsTaken", &MomsDiaItem::MarkAsTaken)
        .Method("TakeDia", &MomsDiaItem::TakeDia);
}

// Sets the flag and nothing more, so calling it by itself doesn't begin the ending as TakeDia
// does.
void MomsDiaItem::MarkAsTaken() {
    HospitalSave().hasTakenMomsDia = true;
}

void MomsDiaItem::TakeDia() {
    MarkAsTaken();
    UIManager::Instance()->objectViewer->HandleEvent.Add(this, &MomsDiaItem::ObjectViewerHideEvent);
}

void MomsDiaItem::TilePhaseChange(TilePhase phase) {
    Item::TilePhaseChange(phase);
    // The viewer is reached through the UI manager and doesn't belong to this item. Without this
    // step, closing it in another room could still begin the ending.
    if (phase == TilePhase::BeforeDeparture) StopWaiting();
}

void MomsDiaItem::StopWaiting() {
    UIManager::Instance()->objectViewer->HandleEvent.Remove(this, &MomsDiaItem::ObjectViewerHideEvent);
    // The text exists only once the viewer has closed, so it may still be null at departure.
    if (_monologue) _monologue->HandleEvent.Remove(this, &MomsDiaItem::DiaMonologueCloseEvent);
}

void MomsDiaItem::ObjectViewerHideEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    UIManager& ui = *UIManager::Instance();
    // Removed at the first closing, so that looking at another object later doesn't show the text
    // again.
    ui.objectViewer->HandleEvent.Remove(this, &MomsDiaItem::ObjectViewerHideEvent);
    _monologue = ui.ShowTileMonologue(Language::GetItemOrKey(TextOnTakenRef));
    _monologue->HandleEvent.Add(this, &MomsDiaItem::DiaMonologueCloseEvent);
}

void MomsDiaItem::DiaMonologueCloseEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    _monologue->HandleEvent.Remove(this, &MomsDiaItem::DiaMonologueCloseEvent);
    // Only now, so that a save made while Wren looks at the slide still finds her in the room.
    SaveDataHospital& hospital = HospitalSave();
    // All three are cleared before the fade, so the save no longer places her in this room when
    // the transition starts.
    hospital.currentFloorPW = 0;
    hospital.currentTileCoordinatePW = 0;
    hospital.lastEnteredRoom = 0;
    PatientWing::FadeTo(PatientWing::Entrance(PatientWing::kMainWorld, PatientWing::kMainHallEntrance),
                        TransitionType::WATERVIGNETTE);
}

}  // namespace game
