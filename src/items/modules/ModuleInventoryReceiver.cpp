/*
 * Decides which inventory ids an item state takes as a drop and keeps track of which placed object
 * is showing. In the plain case a drop is matched against the target item's id or
 * `inventoryRefId`. With several possibilities, `refIds` and `possibilities` run in parallel:
 * Choose turns an id into `currentPossibilityIndex`, and ToggleCurrent and the two getters then
 * work on that index, so Choose has to come before them. LoadSave brings back what ToggleCurrent
 * stored.
 */
#include "items/modules/ModuleInventoryReceiver.h"

#include "core/save/SaveManager.h"
#include "engine/base/AssetChecks.h"
#include "foundation/helpers/Lists.h"
#include "items/Item.h"
#include "items/authoring/ItemChecks.h"

namespace game {

namespace {

/// Saved in place of the index once the possibility has been taken back.
constexpr int kNothingPlaced = -1;

}  // namespace

REGISTER_COMPONENT(ModuleInventoryReceiver);

void ModuleInventoryReceiver::Describe(Type<ModuleInventoryReceiver>& type) {
    type.Base<Module>()
        .Shorthand("inventoryRefId")
        .Field("itemToTrigger", &ModuleInventoryReceiver::itemToTrigger, Check::Required)
        .Field("inventoryRefId", &ModuleInventoryReceiver::inventoryRefId)
        .Field("triggerCondition", &ModuleInventoryReceiver::triggerCondition)
        .Field("triggerModules", &ModuleInventoryReceiver::triggerModules)
        .Field("hasMultiplePossibilities", &ModuleInventoryReceiver::hasMultiplePossibilities)
        .Field("possibilities", &ModuleInventoryReceiver::possibilities)
        .Field("refIds", &ModuleInventoryReceiver::refIds);
}

void ModuleInventoryReceiver::OnLoaded() {
    Module::OnLoaded();
    if (!itemToTrigger) itemToTrigger = item;
}

void ModuleInventoryReceiver::Validate(AssetReport& report) const {
    if (itemToTrigger) ItemChecks::RequireState(*itemToTrigger, triggerCondition, Source(), report);
    if (!possibilities.empty() && possibilities.size() != refIds.size())
        report.Add(Source(), "each of refIds needs one possibility");
}

// With several possibilities only `refIds` counts; neither the target's id nor `inventoryRefId` is
// looked at.
bool ModuleInventoryReceiver::Accepts(int refId) {
    if (!itemToTrigger || !IsValid()) return false;
    if (hasMultiplePossibilities) return Contains(refIds, refId);
    return refId == itemToTrigger->itemId || refId == inventoryRefId;
}

// An id that is not in `refIds` leaves the index as it was. With `refIds` of {7, 9}, Choose(9)
// sets it to 1.
void ModuleInventoryReceiver::Choose(int refId) {
    if (hasMultiplePossibilities && Contains(refIds, refId)) currentPossibilityIndex = IndexOf(refIds, refId);
}

// In the plain case there is no object to switch, which counts as success, and nothing is saved.
bool ModuleInventoryReceiver::ToggleCurrent(bool value) {
    if (!hasMultiplePossibilities) return true;
    if (possibilities.empty()) return false;
    SaveManager::Instance()->SetInt(ItemRecord(), moduleId, value ? currentPossibilityIndex : kNothingPlaced);
    possibilities.at(currentPossibilityIndex)->SetActive(value);
    return true;
}

int ModuleInventoryReceiver::GetInventoryId() const {
    return hasMultiplePossibilities && !refIds.empty() ? refIds.at(currentPossibilityIndex) : item->itemId;
}

std::string ModuleInventoryReceiver::GetInventoryName() const {
    return hasMultiplePossibilities && !possibilities.empty() ? possibilities.at(currentPossibilityIndex)->Name()
                                                              : Object().Name();
}

// With three possibilities, a saved 1 shows the second and hides the others. A saved -1 matches no
// `i`, so all are hidden while the index keeps its value. A saved 3 is out of range and only
// warns.
void ModuleInventoryReceiver::LoadSave(SaveDataItem& record, int index) {
    if (!OwnsSavedEntry(record.intModuleIds, record.intModules.size(), index)) return;
    const int saved = record.intModules[index];
    if (saved < kNothingPlaced || saved >= std::ssize(possibilities)) return WarnOfBadSave();
    if (saved != kNothingPlaced) currentPossibilityIndex = saved;
    for (int i = 0; i < std::ssize(possibilities); ++i) possibilities[i]->SetActive(i == saved);
}

}  // namespace game
