/*
 * Sets a list of items active or inactive together with their colliders, and saves the choice so
 * that LoadSave can repeat it.
 */
#include "items/modules/ModuleActiveCollider.h"

#include "core/save/SaveManager.h"
#include "items/Item.h"

namespace game {

REGISTER_COMPONENT(ModuleActiveCollider);

void ModuleActiveCollider::Describe(Type<ModuleActiveCollider>& type) {
    type.Base<TriggerTimeModule>()
        .Field("collidersToChange", &ModuleActiveCollider::collidersToChange)
        .Field("colliderOn", &ModuleActiveCollider::colliderOn);
}

void ModuleActiveCollider::Trigger(bool on) {
    if (!IsValid()) return;
    // The value goes into the owning item's record, not into those of the targets.
    SaveManager::Instance()->SetBool(ItemRecord(), moduleId, on);
    SetColliderOn(on);
}

void ModuleActiveCollider::SetColliderOn(bool on) {
    for (const auto& target : collidersToChange) {
        target->SetIsActive(on);
        target->SetActiveCollider(on);
    }
}

void ModuleActiveCollider::LoadSave(SaveDataItem& record, int index) {
    if (!OwnsSavedEntry(record.boolModuleIds, record.boolModules.size(), index)) return;
    // The saved value replaces the authored one, so Trigger without an argument now repeats it.
    colliderOn = record.boolModules[index];
    SetColliderOn(colliderOn);
}

}  // namespace game
