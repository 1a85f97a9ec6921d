/*
 * Lets the player take a map in a close-up and opens the buried spot it points to. The click sets
 * receivedDogTreasureMap in the save, adds the map to the inventory and puts the close-up's item
 * in SUCCESS. The buried item reads the same flag, both to allow inspection and to react to its
 * event, so the flag is the only link between the two classes.
 */
#include "content/suburbs/DogTreasureMap.h"

#include "core/localization/Language.h"
#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "items/inventory/Inventory.h"
#include "items/modules/ModuleInteraction.h"
#include "items/viewer/ObjectViewer.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"
#include "world/WorldsManager.h"
#include "world/navigation/NavigationManager.h"
#include "world/rules/PossibleInteractionManager.h"

namespace game {

REGISTER_COMPONENT(DogTreasureMapLayout);
REGISTER_COMPONENT(BurriedBoneZoomItem);

void DogTreasureMapLayout::Describe(Type<DogTreasureMapLayout>& type) {
    type.Base<LayoutAnimationTrigger>().Field("ZoomItemId", &DogTreasureMapLayout::ZoomItemId, Check::Required);
}

void DogTreasureMapLayout::OnEnable() {
    if (!SuburbsSave().receivedDogTreasureMap) return LayoutAnimationTrigger::OnEnable();
    Animator->SetTrigger("alreadyTriggered");
    // The base OnEnable is skipped on this path, so the flag is set by hand; it makes HandleClick
    // return at once unless the layout has multiple animations.
    _isTriggered = true;
    if (BlinkingParticle) BlinkingParticle->SetActive(false);
}

void DogTreasureMapLayout::HandleClick() {
    if (!HasMultipleAnimations && _isTriggered) return;
    if (BlinkingParticle) BlinkingParticle->SetActive(false);
    Animator->SetTrigger("mainTrigger");
    UIManager& ui = *UIManager::Instance();
    if (!TextIdAfterAnimation.empty()) ui.objectViewer->UpdateText(Language::GetItemOrKey(TextIdAfterAnimation));
    _isTriggered = true;
    // A clip that plays again must not hand over a second map.
    const bool alreadyTaken = std::exchange(SuburbsSave().receivedDogTreasureMap, true);
    if (!HasMultipleAnimations && DisableColliderAfterPlay) {
        if (Collider* collider = Object().Get<Collider>()) collider->SetEnabled(false);
    }
    // The saved flag covers a map that has since left the inventory; the inventory test covers one
    // that is there although the flag was not yet set.
    if (!alreadyTaken && !ui.inventory->IsInInventory(kTreasureMapId)) {
        ui.inventory->Add(kTreasureMapId, /*itemToZoomOnDragId=*/-1, /*doSave=*/true);
        // The inventory peeks only once the viewer hides, and `listening` keeps the handler from
        // being added twice.
        if (!listening) ui.objectViewer->HandleEvent.Add(this, &DogTreasureMapLayout::OnObjectViewerEvent);
        listening = true;
    }
    // The close-up may belong to a world that is not loaded. Then only its state change is lost;
    // the map is already handed over.
    if (const Ref<Item> zoomItem = WorldsManager::Instance()->GetItemById(ZoomItemId)) {
        zoomItem->SetState(Condition::SUCCESS);
    } else {
        Log::Warning("The map's close-up {} is not in a loaded world", ZoomItemId);
    }
}

void DogTreasureMapLayout::OnObjectViewerEvent(ShowHideEvent e) {
    if (e != ShowHideEvent::OnHide) return;
    UIManager& ui = *UIManager::Instance();
    // Removed at the first hide, so that closing the viewer later on does not make the inventory
    // peek again.
    ui.objectViewer->HandleEvent.Remove(this, &DogTreasureMapLayout::OnObjectViewerEvent);
    listening = false;
    ui.inventory->Peak();
}

void BurriedBoneZoomItem::Describe(Type<BurriedBoneZoomItem>& type) {
    type.Base<Item>().Method("CheckBurriedZoom", &BurriedBoneZoomItem::CheckBurriedZoom);
}

bool BurriedBoneZoomItem::IsInspectPossible() {
    const Ref<ModuleInteraction> interaction = Interaction();
    // The null test must come first, as the orientation test goes through the interaction. Having
    // the map is not enough: the user must be free to interact, and FAILURE closes the spot again.
    return interaction && interaction->IsOrientationPossible(NavigationManager::Instance()->WorldOrientation()) &&
           PossibleInteractionManager::Instance()->CanUserInteractWithItems.Check() &&
           SuburbsSave().receivedDogTreasureMap && State() != Condition::FAILURE;
}

void BurriedBoneZoomItem::CheckBurriedZoom() {
    if (!SuburbsSave().receivedDogTreasureMap) return;
    // Set before Interact, so that the interaction runs with the item in FOLLOWUP.
    SetState(Condition::FOLLOWUP);
    InteractionManager::Instance()->Interact(this);
}

}  // namespace game
