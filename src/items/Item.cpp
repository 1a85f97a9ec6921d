/*
 * Keeps an item's state, its module sets per state and its save record in step. `Initiate` builds
 * the module sets, restores the item from an existing record and then applies the interaction
 * module of the resulting state; each step relies on the one before. From then on `SetState` moves
 * the item between states, refreshes what is cached from the interaction module and writes the
 * record. The setters for mesh and collider take a `Recording`, which the restore sets to `No` so
 * that reading a save does not write to it.
 */
#include "items/Item.h"

#include "core/UtilityManager.h"
#include "core/save/SaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Drawable.h"
#include "items/MeshObject.h"
#include "items/authoring/ItemChecks.h"
#include "items/authoring/ItemDerivation.h"
#include "items/modules/ModuleAnimation.h"
#include "items/modules/ModuleInteraction.h"
#include "items/modules/ModuleInventoryReceiver.h"
#include "items/modules/ModuleToggle.h"
#include "items/modules/ModuleTween.h"
#include "items/modules/ModuleZoom.h"
#include "world/WorldsManager.h"

namespace game {

namespace {

// In preview mode every state counts as existing and the restore is skipped. Without a utility
// manager the mode is off.
bool InPreviewMode() {
    const auto utility = UtilityManager::Instance();
    return utility && utility->previewmode;
}

}  // namespace

REGISTER_COMPONENT(Item);

void Item::Describe(Type<Item>& description) {
    description.Base<InteractableItem>()
        .Shorthand("itemId")
        .Field("itemId", &Item::itemId)
        .Field("tileId", &Item::tileId)
        .Field("meshObject", &Item::meshObject)
        .Field("manipulator", &Item::manipulator)
        .Field("childObjects", &Item::childObjects)
        .Field("conditions", &Item::conditions)
        .Field("colliderType", &Item::colliderType)
        .Field("focusTarget", &Item::focusTarget)
        .Field("allModules", &Item::allModules)
        .Field("pingType", &Item::pingType)
        .Field("triggerOnTilePhaseChange", &Item::triggerOnTilePhaseChange)
        .Method("SetState", &Item::SetState)
        .Method("TriggerMods", [](Item& item) { item.TriggerMods(false); })
        .Method("TriggerMods", [](Item& item, int fromItemId) { item.TriggerMods(fromItemId); })
        .Method("PlayModules", [](Item& item) { item.PlayModules(); })
        .Method("TriggerTweens", [](Item& item) { item.TriggerTweens(); })
        .Method("TriggerMonologue", &Item::TriggerMonologue)
        .Method("TeaseTweens", &Item::TeaseTweens)
        .Method("ResetTweens", &Item::ResetTweens)
        .Method("SetHiddenMesh", [](Item& item, bool hidden) { item.SetHiddenMesh(hidden); })
        .Method("SetActiveCollider", [](Item& item, bool active) { item.SetActiveCollider(active); });
}

void Item::OnLoaded() {
    ItemDerivation::Complete(*this);
}

void Item::Validate(AssetReport& report) const {
    ItemChecks::Validate(*this, report);
}

void Item::Initiate() {
    if (type == typeid(Item)) return;
    // Marked before any work is done, so a call that comes back in during the restore also returns
    // above.
    type = typeid(Item);
    // Comes before the restore, so that a saved `isActive` has the last word.
    if (hiddenAtStart) Object().SetActive(false);
    if (conditions.empty()) {
        SetActiveCollider(false);
        isActive = false;
        return;
    }

    // Must come before the restore, because `Mods()` and `HasState` read the sets built here.
    ProcessModules();
    // No record is created at this point; the first recorded change does that through
    // `SetSaveData`.
    saveData = SaveManager::Instance()->GetItemById(itemId, /*createIfNotExists=*/false);
    if (saveData) {
        HandleSave();
        HandleSaveAfter();
    }

    const auto interaction = Interaction();
    if (!interaction) return;
    // A collider module may have restored this item before its own turn came.
    if (!switchedByModule) isActive = interaction->isDefaultActive;
    // Recording here would create a save record for an item that nobody has touched.
    SetActiveCollider(isActive, Recording::No);
    currentInteractionType = interaction->interactionObject.interactionType;
    hasCustomAction = interaction->hasCustomAction;
    if (interaction->startoutHidden) SetHiddenMesh(true, Recording::No);
}

// Marks the value as set from outside, which keeps a later `Initiate` from replacing it with
// `isDefaultActive`. Only the flag changes here, not the collider.
void Item::SetIsActive(bool active) {
    isActive = active;
    switchedByModule = true;
}

void Item::ProcessModules() {
    // The index operator creates the set, which makes `HasState` true for each listed condition.
    for (Condition condition : conditions) modules[condition].Process(condition, allModules);
    modulesPerCondition = nullptr;
}

// An unknown condition falls back to the `DEFAULT` set and, without one, to the empty `noModules`,
// so the caller gets a usable reference in each case.
Modules& Item::GetModules(Condition condition) {
    if (const auto found = modules.find(condition); found != modules.end()) return found->second;
    Log::Warning("{} has no modules for condition {}", Object().Name(), EnumName(condition));
    return HasState(Condition::DEFAULT) ? modules[Condition::DEFAULT] : noModules;
}

Modules& Item::Mods() {
    if (!HasModules()) return noModules;
    // `previousState` is the state the cached pointer was looked up for. After a change the first
    // call looks up the new set, and later calls reuse it. The pointer stays good because a map
    // does not move its entries when others are added.
    if (!modulesPerCondition || state != previousState) {
        previousState = state;
        modulesPerCondition = &GetModules(state);
    }
    return *modulesPerCondition;
}

Ref<ModuleInteraction> Item::Interaction() {
    return Mods().moduleInteraction;
}

bool Item::StateExists() const {
    return HasState(state) || InPreviewMode();
}

void Item::SetState(Condition newState) {
    if (newState == state) return;
    const Condition oldState = state;
    const InteractionType oldType = currentInteractionType;
    // Has to be taken before `state` changes, since `Mods()` answers for the current state.
    Modules& oldModules = Mods();
    state = newState;
    if (!StateExists()) return;

    const auto interaction = Interaction();
    // `NONE` makes `IsInspectPossible` refuse the item.
    currentInteractionType = interaction ? interaction->interactionObject.interactionType : InteractionType::NONE;
    if (interaction) {
        SetActiveCollider(interaction->isDefaultActive);
        hasCustomAction = interaction->hasCustomAction;
        if (interaction->startoutHidden) SetHiddenMesh(true);
        // Only leaving a zoom state matters here. The old modules are handed over because `Mods()`
        // already gives the new ones.
        if (oldType == InteractionType::ZOOM && oldModules.moduleZoom) UpdateZoomOnConditionChanged(oldModules);
    }
    // Written before the hook runs, so an override of `OnStateChange` finds the new state in the
    // record.
    SetSaveData()->state = state;
    OnStateChange(oldState, state);
}

std::shared_ptr<SaveDataItem> Item::SetSaveData() {
    if (!saveData) saveData = SaveManager::Instance()->GetItemById(itemId, /*createIfNotExists=*/true);
    return saveData;
}

void Item::HandleSave() {
    if (InPreviewMode()) return;
    saveData = SaveManager::Instance()->GetItemById(itemId, /*createIfNotExists=*/true);
    // The state goes first, because modules and overrides that call `Mods()` during the restore
    // need the set of the saved state.
    state = saveData->state;
    clickCount = saveData->clickCount;
    Object().SetActive(saveData->isActive);
    // Recording would also switch the object on and so undo the saved `isActive` applied just
    // above.
    if (saveData->hiddenMesh) SetHiddenMesh(true, Recording::No);
    if (!saveData->colliderOn) SetActiveCollider(false, Recording::No);
    RestoreModules();
    if (saveData->custom) LoadCustomSave();
}

void Item::RestoreModules() {
    LoadModuleSaves(saveData->boolModuleIds);
    LoadModuleSaves(saveData->intModuleIds);
    LoadModuleSaves(saveData->tweenModuleIds);
    LoadModuleSaves(saveData->aniModuleIds);

    const int receiverId = saveData->currentInventoryReceiverId;
    // Zero or less means that no receiver was saved.
    if (receiverId <= 0) return;
    currentInventoryReceiver = WorldsManager::Instance()->GetModuleById(receiverId).As<ModuleInventoryReceiver>();
    if (!currentInventoryReceiver) Log::Warning("Failed to load save of module {}", receiverId);
}

void Item::LoadModuleSaves(const std::vector<int>& moduleIds) {
    // By index, because a module may write to the record while it loads.
    for (int i = 0; i < std::ssize(moduleIds); ++i) {
        if (const auto module = WorldsManager::Instance()->GetModuleById(moduleIds[i])) {
            // The index is the module's position in its own id list and starts at 0 again for each
            // of the four lists.
            module->LoadSave(*SetSaveData(), i);
        } else {
            Log::Warning("Failed to load save of module {}", moduleIds[i]);
        }
    }
}

bool Item::HiddenMesh() const {
    return !meshObject || !meshObject->mesh || !meshObject->mesh->IsEnabled();
}

void Item::SetHiddenMesh(bool hidden, Recording record) {
    if (meshObject && meshObject->mesh) meshObject->mesh->SetEnabled(!hidden);
    for (const auto& child : childObjects) {
        if (child) child->SetActive(!hidden);
    }
    if (record == Recording::No) return;
    SetSaveData()->hiddenMesh = hidden;
    // Hiding affects the mesh and the children only. The item's own object goes on even then, and
    // the record gets the same value so that a restore matches.
    Object().SetActive(true);
    saveData->isActive = true;
}

bool Item::ActiveCollider() const {
    return meshObject && meshObject->coll && meshObject->coll->IsEnabled();
}

void Item::SetActiveCollider(bool active, Recording record) {
    // Without a collider nothing is recorded either.
    if (!meshObject || !meshObject->coll) return;
    meshObject->coll->SetEnabled(active);
    if (record == Recording::Yes) SetSaveData()->colliderOn = active;
}

bool Item::AnimationIsOn() {
    // Tweens take precedence: once the state has a tween module, the first immediate tween alone
    // decides, and animations are not asked.
    if (Mods().HasModule<ModuleTween>()) {
        const auto tween = Mods().GetModulesByIndex<ModuleTween>(TriggerTime::Immediately, 0);
        return tween && tween->IsAnimationOn;
    }
    const auto animation = Mods().GetModulesByIndex<ModuleAnimation>(TriggerTime::Immediately, 0);
    // An animator at speed 0 counts as off.
    return animation && animation->animator->Speed() > 0;
}

bool Item::ToogleIsOn() {
    const auto toggle = Mods().GetModulesByIndex<ModuleToggle>(TriggerTime::Immediately, 0);
    return toggle && toggle->isToggleOn;
}

void Item::TilePhaseChange(TilePhase phase) {
    // Waits until the tile has left; the other phases change nothing.
    if (phase == TilePhase::AfterDeparture) ResetTweens();
}

bool Item::IsArrowVisible() {
    // The arrow appears after the first counted tap: 0 gives false, 1 gives true. Asking creates
    // the record when there is none.
    return SetSaveData()->clickCount > 0;
}

}  // namespace game
