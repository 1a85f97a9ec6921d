/*
 * Holds the organ's concrete cutscenes, which turn save flags into the props shown on the model
 * and the animator trigger fired. The base coroutine calls `InitializeCutsceneTile` while the
 * screen is covered and `PlayAnimation` after the glide, both before the manager's callback
 * changes the save. Props and clip therefore start from the same state and must test the same
 * flags. Where the capsule's content matters too, `FireByCapsule` picks between a filled and an
 * empty trigger.
 */
#include "content/hospital/OrganCutscenes.h"

#include "content/hospital/Shown.h"
#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace game {

REGISTER_COMPONENT(OrganCutscene_PatientWingEntrance);
REGISTER_COMPONENT(OrganCutscene_FemaleStatue);
REGISTER_COMPONENT(OrganCutscene_MaleStatue);
REGISTER_COMPONENT(OrganCutscene_MRI);
REGISTER_COMPONENT(OrganCutscene_TreeFail);
REGISTER_COMPONENT(OrganCutscene_TreePlasma);

void OrganCutscene_PatientWingEntrance::Describe(Type<OrganCutscene_PatientWingEntrance>& type) {
    using Self = OrganCutscene_PatientWingEntrance;
    type.Base<OrganCutscene>()
        .Field("ShootablePlanks", &Self::ShootablePlanks, Check::Required)
        .Field("BrokenPlanks", &Self::BrokenPlanks, Check::Required);
}

void OrganCutscene_PatientWingEntrance::InitializeCutsceneTile() {
    // Exactly one of the two sets of planks is shown.
    const bool shot = HospitalSave().shotPlanks;
    SetShown(ShootablePlanks, !shot);
    SetShown(BrokenPlanks, shot);
}

void OrganCutscene_PatientWingEntrance::PlayAnimation() {
    // Two flags give four clips: planks already shot and an empty capsule, for example, fire
    // "AlreadyShotEmpty".
    if (HospitalSave().shotPlanks) return FireByCapsule("AlreadyShotFilled", "AlreadyShotEmpty");
    FireByCapsule("ShootFilled", "ShootEmpty");
}

void OrganCutscene_FemaleStatue::Describe(Type<OrganCutscene_FemaleStatue>& type) {
    type.Base<OrganCutscene>().Field("FuseStuck", &OrganCutscene_FemaleStatue::FuseStuck, Check::Required);
}

void OrganCutscene_FemaleStatue::InitializeCutsceneTile() {
    const SaveDataHospital& save = HospitalSave();
    // Until the capsule is opened, the fuse is either in it or with the lady, so an empty capsule
    // means that she has it. After the opening she has none.
    SetShown(FuseStuck, !save.openedCapsule && !save.currentCapsuleFilled);
}

// The flag still tells how the capsule arrives, because the manager flips it after the clip. A
// filled one fires "PlayFilledEmpty" and is saved as empty afterwards; an opened one is not
// swapped, here or there.
void OrganCutscene_FemaleStatue::PlayAnimation() {
    const SaveDataHospital& save = HospitalSave();
    if (save.openedCapsule) return CutsceneAnimator->SetTrigger("PlayBothEmpty");
    CutsceneAnimator->SetTrigger(save.currentCapsuleFilled ? "PlayFilledEmpty" : "PlayEmptyFilled");
}

void OrganCutscene_MaleStatue::Describe(Type<OrganCutscene_MaleStatue>& type) {
    using Self = OrganCutscene_MaleStatue;
    type.Base<OrganCutscene>()
        .Field("IntactStatue", &Self::IntactStatue, Check::Required)
        .Field("ShootableStatue", &Self::ShootableStatue, Check::Required)
        .Field("BrokenStatue", &Self::BrokenStatue, Check::Required)
        .Field("BrokenStatueDia", &Self::BrokenStatueDia, Check::Required);
}

// Exactly one of the three statues is shown. A head not raised gives the intact one whatever
// `shotStatueHead` says; a raised head gives the shootable one until it is shot, then the broken
// one. The slide follows its own flag alone, not the state of the head.
void OrganCutscene_MaleStatue::InitializeCutsceneTile() {
    const SaveDataHospital& save = HospitalSave();
    SetShown(IntactStatue, !save.raisedStatueHead);
    SetShown(ShootableStatue, save.raisedStatueHead && !save.shotStatueHead);
    SetShown(BrokenStatue, save.raisedStatueHead && save.shotStatueHead);
    SetShown(BrokenStatueDia, !save.hasTakenStatueDia);
}

void OrganCutscene_MaleStatue::PlayAnimation() {
    const SaveDataHospital& save = HospitalSave();
    // Tested first, in step with the props: without a raised head the shot misses, and the manager
    // does not record a hit.
    if (!save.raisedStatueHead) return FireByCapsule("MissFilled", "MissEmpty");
    if (save.shotStatueHead) return FireByCapsule("AlreadyShotFilled", "AlreadyShotEmpty");
    FireByCapsule("ShootFilled", "ShootEmpty");
}

// The model has no props that depend on the save, so only the capsule decides.
void OrganCutscene_MRI::PlayAnimation() {
    FireByCapsule("PlayFilled", "PlayEmpty");
}

void OrganCutscene_TreeFail::Describe(Type<OrganCutscene_TreeFail>& type) {
    using Self = OrganCutscene_TreeFail;
    type.Base<OrganCutscene>()
        .Field("MoveableTubePiece", &Self::MoveableTubePiece, Check::Required)
        .Field("TubePieceTopPos", &Self::TubePieceTopPos)
        .Field("TubePieceBottomPos", &Self::TubePieceBottomPos);
}

// Two levers lead here, told apart by the switch. Lever 2 comes with `toggledTube2F` on and finds
// the piece at the bottom; lever 3 comes with it off and finds it at the top.
void OrganCutscene_TreeFail::InitializeCutsceneTile() {
    MoveableTubePiece->SetLocalPosition(HospitalSave().toggledTube2F ? TubePieceBottomPos : TubePieceTopPos);
}

void OrganCutscene_TreeFail::PlayAnimation() {
    // "Play1" goes with the piece at the bottom and "Play0" with it at the top, so this test must
    // match the one that places it.
    if (HospitalSave().toggledTube2F) return FireByCapsule("Play1Filled", "Play1Empty");
    FireByCapsule("Play0Filled", "Play0Empty");
}

void OrganCutscene_TreePlasma::Describe(Type<OrganCutscene_TreePlasma>& type) {
    using Self = OrganCutscene_TreePlasma;
    type.Base<OrganCutscene>()
        .Field("IVBag", &Self::IVBag, Check::Required)
        .Field("IVBagRope", &Self::IVBagRope)
        .Field("FallenIVBag", &Self::FallenIVBag, Check::Required);
}

void OrganCutscene_TreePlasma::InitializeCutsceneTile() {
    const SaveDataHospital& save = HospitalSave();
    // Only the renderers are switched off; the objects of the bag and its rope stay active.
    IVBag->SetEnabled(!save.shotPlasma);
    if (IVBagRope) IVBagRope->SetEnabled(!save.shotPlasma);
    // The bag hangs in the tree until shot, then lies fallen until taken, and after that is
    // nowhere on the model.
    SetShown(FallenIVBag, save.shotPlasma && !save.hasTakenIVBag);
}

void OrganCutscene_TreePlasma::PlayAnimation() {
    // `shotPlasma` is set by the manager after the clip, so the shot that brings the bag down
    // still fires a "Shoot" trigger.
    if (HospitalSave().shotPlasma) return FireByCapsule("AlreadyShotFilled", "AlreadyShotEmpty");
    FireByCapsule("ShootFilled", "ShootEmpty");
}

}  // namespace game
