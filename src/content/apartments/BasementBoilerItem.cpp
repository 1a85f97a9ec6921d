/*
 * Decides what comes of an item dropped on the boiler. CorrectTarget judges the drop and notes the
 * first inventory receiver, in the field and in the save; DraggedOn then relies on that receiver
 * to play success or failure. Both outcomes are shown by a second item, LighterReceiverActions,
 * which is put into the matching state and interacted with.
 */
#include "content/apartments/BasementBoilerItem.h"

#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "core/save/SaveDataItem.h"
#include "items/modules/ModuleInteraction.h"
#include "items/modules/ModuleInventoryReceiver.h"
#include "world/InteractionManager.h"

namespace game {

REGISTER_COMPONENT(BasementBoilerItem);

void BasementBoilerItem::Describe(Type<BasementBoilerItem>& type) {
    using Self = BasementBoilerItem;
    type.Base<Item>()
        .Field("LighterRefId", &Self::LighterRefId)
        .Field("LighterReceiverActions", &Self::LighterReceiverActions, Check::Required)
        .Field("OnSucceedCondition", &Self::OnSucceedCondition)
        .Field("OnFailureCondition", &Self::OnFailureCondition);
}

Ref<InteractableItem> BasementBoilerItem::CorrectTarget(Ref<InteractableItem> source, bool fromTile) {
    Item::CorrectTarget(nullptr, fromTile);  // records where the drop came from
    const auto& receivers = Mods().inventoryReceiverModules;
    if (!source || receivers.empty()) return nullptr;
    // Noted before the lighter and the oil are checked, so that a refused drop still leaves
    // DraggedOn a receiver; its failure branch asks for one.
    currentInventoryReceiver = receivers.front();
    SetSaveData()->currentInventoryReceiverId = currentInventoryReceiver->moduleId;
    if (source->refId != LighterRefId) return nullptr;
    // Without the oil the drop misses, so the lighter stays in the hand for the try that works.
    if (!ApartmentsSave().UsedOilOnMachine) return nullptr;
    return this;
}

void BasementBoilerItem::DraggedOn(bool success, Ref<InteractableItem> dragged, bool fromTile) {
    if (!success) {
        // The lighter dropped before the oil is in: CorrectTarget refused it, yet it earns its own
        // failure scene. Other misses get the base item's answer.
        if (dragged && dragged->refId == LighterRefId && currentInventoryReceiver) {
            return PlayOutcome(OnFailureCondition, fromTile);
        }
        return Item::DraggedOn(false, dragged, fromTile);
    }
    if (!currentInventoryReceiver) return Log::Error("Y there no inventoryreceiver?");
    if (Interaction() && !Interaction()->audioEvent.empty())
        AudioManager::Instance()->PlayOneshot(Interaction()->audioEvent);
    currentInventoryReceiver->ToggleCurrent(true);
    PlayOutcome(ApartmentsSave().UsedOilOnMachine ? OnSucceedCondition : OnFailureCondition, fromTile);
}

void BasementBoilerItem::PlayOutcome(Condition outcome, bool fromTile) {
    // The state goes in first, so that the interaction starts from the outcome and not from the
    // state of an earlier try.
    LighterReceiverActions->SetState(outcome);
    InteractionManager::Instance()->Interact(LighterReceiverActions, fromTile);
}

}  // namespace game
