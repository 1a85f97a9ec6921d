/*
 * Sets several hospital tiles to what the save records before the player arrives. CapsuleTile
 * compares its own id with the saved landing place and shows or hides the capsule; the statue and
 * tree tiles let it do so first and then swap objects by their own flags. The patient wing's
 * entrance has no capsule and swaps only its planks. Taking the capsule clears the landing place
 * and closes the close-up.
 */
#include "content/hospital/CapsuleTile.h"

#include "content/hospital/Shown.h"
#include "core/platform/PlatformManager.h"
#include "core/save/CurrentSave.h"
#include "core/save/SaveManager.h"
#include "items/Item.h"
#include "items/closeups/Container.h"
#include "items/modules/ModuleZoom.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"

namespace game {

namespace {

constexpr int kFacingTheStatue = 1;

}  // namespace

REGISTER_COMPONENT(CapsuleTile);
REGISTER_COMPONENT(HospMainFemaleStatueTile);
REGISTER_COMPONENT(HospMainMaleStatueTile);
REGISTER_COMPONENT(HospMainTreeTile);
REGISTER_COMPONENT(HospMainPatientWingEntranceTile);

void CapsuleTile::Describe(Type<CapsuleTile>& type) {
    type.Base<Tile>()
        .Field("CapsuleRetriever", &CapsuleTile::CapsuleRetriever, Check::Required)
        .Field("CapsuleZoom", &CapsuleTile::CapsuleZoom, Check::Required)
        .Method("FlagCapsuleAsTaken", &CapsuleTile::FlagCapsuleAsTaken);
}

void CapsuleTile::ReadyBeforeArrival() {
    Tile::ReadyBeforeArrival();
    ShowCorrectCapsule();
}

void CapsuleTile::ShowCorrectCapsule() {
    // Once the capsule has been taken the saved id is -1, and the tile hides its copy.
    if (tileId != HospitalSave().capsuleLocationTileId) return HideCapsule();
    CapsuleZoom->Object().SetActive(true);
    // Zoom and retriever both go back to DEFAULT, so that a capsule landing here again does not
    // keep the state of the last visit.
    CapsuleZoom->SetState(Condition::DEFAULT);
    // Outside portrait, a layout container still attached to the zoom is marked possible again and
    // then let go. The mark has to come first, as the zoom no longer leads to the container
    // afterwards.
    if (!PlatformManager::IsPortrait() && CapsuleZoom->layoutContainer) {
        CapsuleZoom->layoutContainer->IsPossible = true;
        CapsuleZoom->layoutContainer = {};
    }
    CapsuleRetriever->Object().SetActive(true);
    CapsuleRetriever->SetState(Condition::DEFAULT);
    // Mesh and collider are switched apart from the object itself, so activating it alone would
    // not bring back a capsule whose mesh or collider is off.
    CapsuleRetriever->SetHiddenMesh(false);
    CapsuleRetriever->SetActiveCollider(true);
}

void CapsuleTile::HideCapsule() {
    // Runs on each arrival where the capsule is not here, so a close-up left from an earlier
    // landing goes too.
    CloseSpot();
    CapsuleZoom->Object().SetActive(false);
    CapsuleRetriever->Object().SetActive(false);
}

void CapsuleTile::FlagCapsuleAsTaken() {
    // The objects themselves are not switched off here; the next arrival finds no match and hides
    // them.
    HospitalSave().capsuleLocationTileId = -1;
    CloseSpot();
}

void CapsuleTile::CloseSpot() {
    // The module's id is what names the close-up below; without a zoom module there is nothing to
    // close.
    const Ref<ModuleZoom> zoom = CapsuleZoom->Mods().moduleZoom;
    if (!zoom) return;
    const Ref<PortraitZoomMenu> menu = UIManager::Instance()->PortraitZoomMenu;
    // In portrait the bubble is removed by id and the saved container is left alone. Landscape,
    // and portrait without a menu, go on below.
    if (PlatformManager::IsPortrait() && menu) return menu->RemoveZoomBubble(zoom->moduleId);
    if (CapsuleZoom->HasActiveLayoutContainer()) CapsuleZoom->layoutContainer->Hide(/*permanent=*/true);
    // A close-up left open in an earlier run is only a record until the layout rebuilds it.
    SaveManager::Instance()->RemoveContainer(zoom->moduleId);
}

void HospMainFemaleStatueTile::Describe(Type<HospMainFemaleStatueTile>& type) {
    type.Base<CapsuleTile>().Field("StuckCapsuleFiller", &HospMainFemaleStatueTile::StuckCapsuleFiller,
                                   Check::Required);
}

void HospMainFemaleStatueTile::ReadyBeforeArrival() {
    CapsuleTile::ReadyBeforeArrival();
    const SaveDataHospital& save = HospitalSave();
    // Takes both flags: a filled capsule already carries the fuse, and after the opener has
    // emptied it `openedCapsule` keeps the filler hidden although `currentCapsuleFilled` is false
    // again.
    SetShown(StuckCapsuleFiller, !save.openedCapsule && !save.currentCapsuleFilled);
}

void HospMainMaleStatueTile::Describe(Type<HospMainMaleStatueTile>& type) {
    using Self = HospMainMaleStatueTile;
    type.Base<CapsuleTile>()
        .Field("InTactStatue", &Self::InTactStatue, Check::Required)
        .Field("BrokensStatue", &Self::BrokensStatue, Check::Required)
        .Field("IntactHeadZoom", &Self::IntactHeadZoom)
        .Method("RaiseStatueHead", &Self::RaiseStatueHead)
        .Method("FlagDiaAsTaken", &Self::FlagDiaAsTaken)
        .Method("TurnToStatue", &Self::TurnToStatue);
}

void HospMainMaleStatueTile::ReadyBeforeArrival() {
    CapsuleTile::ReadyBeforeArrival();
    const bool shot = HospitalSave().shotStatueHead;
    // Both statues follow the one flag, so the intact and the broken one are never asked to show
    // together.
    SetShown(InTactStatue, !shot);
    SetShown(BrokensStatue, shot);
    // The zoom is optional. It is moved to SUCCESS after the shot; before that its state is left
    // as it is.
    if (shot && IntactHeadZoom) IntactHeadZoom->SetState(Condition::SUCCESS);
}

void HospMainMaleStatueTile::RaiseStatueHead() {
    HospitalSave().raisedStatueHead = true;
}

void HospMainMaleStatueTile::FlagDiaAsTaken() {
    HospitalSave().hasTakenStatueDia = true;
}

void HospMainMaleStatueTile::TurnToStatue() {
    // Leaves the cutscene running after the turn, so ending it is up to whatever follows.
    InteractionManager::Instance()->HandlePreferedOrientation(kFacingTheStatue, {}, kTurnTimePerSide,
                                                              /*stopCutsceneAfter=*/false);
}

void HospMainTreeTile::Describe(Type<HospMainTreeTile>& type) {
    using Self = HospMainTreeTile;
    type.Base<CapsuleTile>()
        .Field("PlasmaBagHanging", &Self::PlasmaBagHanging, Check::Required)
        .Field("PlasmaBagOnFloor", &Self::PlasmaBagOnFloor, Check::Required)
        .Field("HangingZoom", &Self::HangingZoom);
}

void HospMainTreeTile::ReadyBeforeArrival() {
    CapsuleTile::ReadyBeforeArrival();
    const bool shot = HospitalSave().shotPlasma;
    SetShown(PlasmaBagHanging, !shot);
    SetShown(PlasmaBagOnFloor, shot);
    // Handled like the statue's head: optional, and changed only once the bag has been shot down.
    if (shot && HangingZoom) HangingZoom->SetState(Condition::SUCCESS);
}

void HospMainPatientWingEntranceTile::Describe(Type<HospMainPatientWingEntranceTile>& type) {
    using Self = HospMainPatientWingEntranceTile;
    type.Base<Tile>()
        .Field("PlanksIntact", &Self::PlanksIntact, Check::Required)
        .Field("PlanksBroken", &Self::PlanksBroken, Check::Required)
        .Field("PlanksInteraction", &Self::PlanksInteraction, Check::Required);
}

void HospMainPatientWingEntranceTile::ReadyBeforeArrival() {
    // The door's state first: the arrival's words depend on whether the planks are down.
    const bool shot = HospitalSave().shotPlanks;
    SetShown(PlanksIntact, !shot);
    SetShown(PlanksBroken, shot);
    // DEFAULT is written too, so the interaction matches the save on each arrival, whatever state
    // it had before.
    PlanksInteraction->SetState(shot ? Condition::SUCCESS : Condition::DEFAULT);
    Tile::ReadyBeforeArrival();
}

}  // namespace game
