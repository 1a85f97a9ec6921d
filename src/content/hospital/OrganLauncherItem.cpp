/*
 * Turns a pull of the lever into a cutscene and can put a capsule back into the inventory. A
 * launch empties the holder only after the manager has accepted the lever. Where the capsule lands
 * is not decided here: the cutscene's callback writes that later.
 */
#include "content/hospital/OrganLauncherItem.h"

#include "content/hospital/OrganCutsceneManager.h"
#include "core/save/CurrentSave.h"
#include "items/inventory/Inventory.h"
#include "items/modules/ModuleInteraction.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"

namespace game {

REGISTER_COMPONENT(OrganLauncherItem);

void OrganLauncherItem::Describe(Type<OrganLauncherItem>& type) {
    using Self = OrganLauncherItem;
    type.Base<Item>()
        .Field("LeverIdx", &Self::LeverIdx)
        .Field("CapsuleHolder", &Self::CapsuleHolder, Check::Required)
        .Field("CapsuleHolderToggleId", &Self::CapsuleHolderToggleId)
        .Field("Capsule", &Self::Capsule)
        .Field("CutsceneManager", &Self::CutsceneManager, Check::Required)
        .Method("LaunchCapsule", &Self::LaunchCapsule)
        .Method("ReturnCapsule", &Self::ReturnCapsule);
}

void OrganLauncherItem::LaunchCapsule() {
    if (CapsuleHolder->State() != Condition::SUCCESS) return;
    // A lever that plays nothing leaves the capsule where it is.
    if (!CutsceneManager->PlayCutscene(LeverIdx)) return;
    if (Capsule) Capsule->SetActive(false);
    // The holder is emptied now, but the landing tile is written only near the end of the
    // cutscene. In between, the animation marked active by the manager holds saving back.
    SaveManager::SetBool(CapsuleHolder->SetSaveData(), CapsuleHolderToggleId, false);
    // The state is set first, so the interaction runs with the launcher already in `SUCCESS`.
    SetState(Condition::SUCCESS);
    InteractionManager::Instance()->Interact(this, /*fromTile=*/false);
}

void OrganLauncherItem::ReturnCapsule() {
    const int id = HospitalSave().currentCapsuleFilled ? FILLED_CAPSULE_ID : EMPTY_CAPSULE_ID;
    const auto interaction = Interaction();
    // Without an interaction there is no item to zoom on, and -1 is passed instead.
    const int zoomOnDrag = interaction ? interaction->itemToZoomOnDragId : -1;
    UIManager::Instance()->inventory->Add(id, zoomOnDrag, /*doSave=*/true);
    FeedbackInventoryAdded();
}

}  // namespace game
