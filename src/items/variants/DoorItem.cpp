/*
 * Leaves the door ajar by moving its first tween part of the way, both when the save is handled
 * and when the twin item triggers it.
 */
#include "items/variants/DoorItem.h"

#include "core/save/SaveDataItem.h"
#include "foundation/tweens/ModelTween.h"
#include "items/modules/ModuleTween.h"

namespace game {

REGISTER_COMPONENT(DoorItem);

void DoorItem::Describe(Type<DoorItem>& description) {
    description.Base<Item>().Field("ShowTargetPercentage", &DoorItem::ShowTargetPercentage);
}

void DoorItem::HandleSave() {
    Item::HandleSave();
    // Runs after the base class has handled the save.
    if (clickCount > 0) SetTweensToBitOpen();
}

void DoorItem::TriggeredFromTwinItem(Ref<Item> /*twin*/) {
    ++SetSaveData()->clickCount;
    SetTweensToBitOpen();
}

void DoorItem::SetTweensToBitOpen() {
    // Uses the first tween of the first module that plays Immediately in the current set; without
    // one the door stays as it is.
    const auto swing = Mods().GetModulesByIndex<ModuleTween>(TriggerTime::Immediately, 0);
    if (!swing || swing->tweensPlay.empty()) return;
    swing->tweensPlay.front()->ShowTarget(ShowTargetPercentage);
    swing->tweensPlay.front()->SetOrigin();
    swing->SetSave(true, /*forceSave=*/false);
}

}  // namespace game
