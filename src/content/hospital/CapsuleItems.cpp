/*
 * Hospital items that mostly read or set flags in the hospital save. `currentCapsuleFilled` links
 * three of them: the retriever and the filler show the fuse by it, and the opener clears it. The
 * valves and the drip bag just record what was done, while the scanner's portal checks the
 * inventory instead.
 */
#include "content/hospital/CapsuleItems.h"

#include <algorithm>

#include "core/UtilityManager.h"
#include "core/save/CurrentSave.h"
#include "items/inventory/Inventory.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"

namespace game {

REGISTER_COMPONENT(CapsuleRetrieverItem);
REGISTER_COMPONENT(CapsuleFiller);
REGISTER_COMPONENT(TubeSwitchItem);
REGISTER_COMPONENT(CapsuleOpenerItem);
REGISTER_COMPONENT(FallenIVBagItem);
REGISTER_COMPONENT(MRIPortalItem);

void CapsuleRetrieverItem::Describe(Type<CapsuleRetrieverItem>& type) {
    using Self = CapsuleRetrieverItem;
    type.Base<Item>()
        .Field("Fuse", &Self::Fuse)
        .Field("EmptyState", &Self::EmptyState)
        .Field("FilledState", &Self::FilledState)
        .Method("RetrieveCapsule", &Self::RetrieveCapsule);
}

void CapsuleRetrieverItem::OnEnable() {
    // Read on enabling; a later change of the flag shows when the item is next enabled.
    if (Fuse) Fuse->SetActive(HospitalSave().currentCapsuleFilled);
}

void CapsuleRetrieverItem::RetrieveCapsule() {
    // The state is chosen before Interact, so that the interaction runs for a filled or an empty
    // capsule.
    SetState(HospitalSave().currentCapsuleFilled ? FilledState : EmptyState);
    InteractionManager::Instance()->Interact(this);
}

void CapsuleFiller::Describe(Type<CapsuleFiller>& type) {
    type.Base<Component>().Field("Filler", &CapsuleFiller::Filler, Check::Required);
}

void CapsuleFiller::OnEnable() {
    Filler->SetActive(HospitalSave().currentCapsuleFilled);
}

void TubeSwitchItem::Describe(Type<TubeSwitchItem>& type) {
    // The static methods touch nothing but the save; the lambdas take the item that the registered
    // call passes and ignore it.
    type.Base<Item>()
        .Method("ChangeTube2E", [](TubeSwitchItem&) { ChangeTube2E(); })
        .Method("ChangeTube2F", [](TubeSwitchItem&) { ChangeTube2F(); });
}

void TubeSwitchItem::ChangeTube2E() {
    // A reference into the save, so the next line changes the saved flag; two turns bring the tube
    // back.
    bool& turned = HospitalSave().toggledTube2E;
    turned = !turned;
}

void TubeSwitchItem::ChangeTube2F() {
    bool& turned = HospitalSave().toggledTube2F;
    turned = !turned;
}

void CapsuleOpenerItem::Describe(Type<CapsuleOpenerItem>& type) {
    using Self = CapsuleOpenerItem;
    type.Base<Item>()
        .Method("MarkAsAnimating", &Self::MarkAsAnimating)
        .Method("MarkAsCompleted", &Self::MarkAsCompleted)
        .Method("TriggerAsOpened", [](Self&) { TriggerAsOpened(); });
}

void CapsuleOpenerItem::MarkAsAnimating() {
    // Has to be followed by MarkAsCompleted, which takes off the mark for the same id; until then
    // saving is held back.
    UtilityManager::Instance()->MarkAnimationAsActive(itemId);
}

void CapsuleOpenerItem::MarkAsCompleted() {
    UtilityManager::Instance()->MarkAnimationAsInactive(itemId);
}

void CapsuleOpenerItem::TriggerAsOpened() {
    SaveDataHospital& save = HospitalSave();
    // Both flags change together. HospMainFemaleStatueTile shows its stuck filler while both are
    // false, so clearing the second without setting the first would bring that filler back.
    save.openedCapsule = true;
    save.currentCapsuleFilled = false;
}

void FallenIVBagItem::Describe(Type<FallenIVBagItem>& type) {
    type.Base<Item>().Method("FlagIVBagAsTaken", [](FallenIVBagItem&) { FlagIVBagAsTaken(); });
}

void FallenIVBagItem::FlagIVBagAsTaken() {
    HospitalSave().hasTakenIVBag = true;
}

void MRIPortalItem::Describe(Type<MRIPortalItem>& type) {
    type.Base<HiddenPortalItem>()
        .Field("forbiddenItemIds", &MRIPortalItem::forbiddenItemIds)
        .Method("TryToPass", &MRIPortalItem::TryToPass);
}

void MRIPortalItem::TryToPass() {
    const Inventory& inventory = *UIManager::Instance()->inventory;
    // One forbidden item is enough to be turned away; an empty list lets everyone through.
    const bool carriesMetal =
        std::ranges::any_of(forbiddenItemIds, [&](int id) { return inventory.IsInInventory(id); });
    // Decided afresh on each try, so a player who was refused can pass once the metal is gone from
    // the inventory.
    SetState(carriesMetal ? Condition::FAILURE : Condition::SUCCESS);
    InteractionManager::Instance()->Interact(this);
}

}  // namespace game
