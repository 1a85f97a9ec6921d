/*
 * Finds the item that takes a dragged thing and carries out the drop. CorrectTarget asks the item
 * itself through OwnTargetFor, then goes depth first through the items in its close-up, and gives
 * null when none of them takes it. The search is not a mere question: OwnTargetFor stores a
 * receiver in currentInventoryReceiver and in the save data. DraggedOn reads that field to choose
 * the new state, so the search has to come first.
 */
#include "core/audio/AudioManager.h"
#include "core/localization/Language.h"
#include "core/save/SaveDataItem.h"
#include "items/Item.h"
#include "items/MeshObject.h"
#include "items/balloons/FloatingBalloons.h"
#include "items/modules/ModuleInteraction.h"
#include "items/modules/ModuleInventoryReceiver.h"
#include "items/modules/ModuleZoom.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"

namespace game {

namespace {

constexpr const char* kFailureText = "General.inventory-failure";

/// The items in an item's close-up that take drops. What is dropped on the item in the room is offered to them.
std::vector<Ref<Item>> TargetsInCloseUp(Item& item) {
    std::vector<Ref<Item>> targets;
    const auto zoom = item.Mods().moduleZoom;
    if (!zoom) return targets;
    const auto consider = [&](Ref<Item> inner) {
        // Leaving out the item itself keeps CorrectTarget, which calls itself on these targets,
        // from starting over on the same item.
        if (inner && inner != &item && inner->TakesDrops() && inner->IsInReach()) targets.push_back(inner);
    };
    consider(zoom->InteractableItem);
    for (const ZoomInteractionArea& area : zoom->InteractionAreas) consider(area.Item);
    return targets;
}

/// The first receiver that the id fits, or else the first of all.
Ref<ModuleInventoryReceiver> ReceiverFor(const Modules& modules, int refId) {
    for (const auto& receiver : modules.inventoryReceiverModules) {
        if (receiver->Accepts(refId)) return receiver;
    }
    // The list must not be empty here; both callers check HasTertiaryModule first. They also have
    // to ask Accepts again, since this fallback may not fit the id.
    return modules.inventoryReceiverModules.front();
}

}  // namespace

bool Item::TakesDrops() {
    return currentInteractionType == InteractionType::PLACEHOLDER ||
           Mods().HasTertiaryModule<ModuleInventoryReceiver>();
}

bool Item::IsInReach() {
    const auto interaction = Interaction();
    if (!Object().IsActive() || !interaction || !interaction->IsValid()) return false;
    // Only a collider that exists and is switched off puts the item out of reach; an item without
    // one passes.
    if (meshObject && meshObject->coll && !ActiveCollider()) return false;
    return currentInteractionType != InteractionType::NONE || TakesDrops();
}

bool Item::IsDragTarget() {
    return TakesDrops() || !TargetsInCloseUp(*this).empty();
}

bool Item::isInventoryReceiverTarget(int sourceId) {
    return Mods().HasTertiaryModule<ModuleInventoryReceiver>() && ReceiverFor(Mods(), sourceId)->Accepts(sourceId);
}

Ref<InteractableItem> Item::CorrectTarget(Ref<InteractableItem> dragged, bool fromTile) {
    // Set even when nothing is dragged, because UpdateContainerBalloon reads it later.
    _interactedFromTile = fromTile;
    if (!dragged) return nullptr;
    if (const auto target = OwnTargetFor(dragged->refId)) return target;
    for (const auto& inner : TargetsInCloseUp(*this)) {
        if (const auto target = inner->CorrectTarget(dragged, fromTile)) return target;
    }
    return nullptr;
}

Ref<Item> Item::OwnTargetFor(int draggedId) {
    // A placeholder whose id matches decides alone: it takes the drop once, and after SUCCESS it
    // refuses without asking the receivers. With another id the receivers still get their turn.
    if (currentInteractionType == InteractionType::PLACEHOLDER && Interaction()->inventoryRefId == draggedId) {
        return state == Condition::SUCCESS ? nullptr : this;
    }
    if (!Mods().HasTertiaryModule<ModuleInventoryReceiver>()) return nullptr;

    const auto receiver = ReceiverFor(Mods(), draggedId);
    // A receiver whose item is already in the triggerCondition refuses, so the same drop does not
    // work twice in a row.
    const bool taken = receiver->Accepts(draggedId) && receiver->itemToTrigger->State() != receiver->triggerCondition;
    // A refused drop leaves alone the receiver that holds what was put here before.
    if (taken || !currentInventoryReceiver) {
        currentInventoryReceiver = receiver;
        SetSaveData()->currentInventoryReceiverId = receiver->moduleId;
    }
    if (!taken) return nullptr;
    receiver->Choose(draggedId);
    return receiver->itemToTrigger;
}

void Item::DraggedOn(bool success, Ref<InteractableItem> /*dragged*/, bool fromTile) {
    if (!success) {
        UIManager::Instance()->floatingBalloon->Show(this, Language::GetItemOrKey(kFailureText),
                                                     /*hideAutomatically=*/true);
        return AudioManager::Instance()->PlayWrongClick();
    }

    if (Interaction() && !Interaction()->audioEvent.empty())
        AudioManager::Instance()->PlayOneshot(Interaction()->audioEvent);
    // Kept in a local, so that the toggle, the new state and the triggerModules check all concern
    // the same receiver, whatever SetState does to the field.
    const auto receiver = currentInventoryReceiver;
    if (receiver) receiver->ToggleCurrent(true);
    SetState(receiver ? receiver->triggerCondition : Condition::SUCCESS);
    if (meshObject && meshObject->mesh) SetHiddenMesh(false);
    SetActiveCollider(Interaction() && currentInteractionType != InteractionType::NONE, Recording::No);

    // Without triggerModules the drop ends with the change of state; otherwise it goes on like a
    // tap, now in the new state.
    if (receiver && !receiver->triggerModules) return;
    const auto controller = InteractionManager::Instance();
    controller->ClickedItem = this;
    controller->Interact(this, fromTile);
}

}  // namespace game
