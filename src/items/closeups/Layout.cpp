/*
 * Opens and closes the slots of one layout together and returns it to its pool when it is no
 * longer shown. ShowActiveContainers restores slots from their save records, while
 * HideActiveContainers hides them and schedules Park on the layout's own object. Activate cancels
 * that delayed call.
 */
#include "items/closeups/Layout.h"

#include "core/UtilityManager.h"
#include "core/save/SaveManager.h"
#include "foundation/helpers/Lists.h"
#include "items/Item.h"
#include "items/closeups/Container.h"
#include "items/closeups/LayoutPool.h"
#include "items/modules/ModuleZoom.h"
#include "world/WorldsManager.h"

namespace game {

namespace {

/// Long enough for the windows to shrink away.
constexpr float kParkingDelay = 0.5f;

// A window needs a zoom module that has an item, a detail needs a negative zoomId, and the
// orientation must be a quarter turn from 0 to 3. A record that fails leaves the slot closed, with
// a warning.
void Rebuild(Container& container, const SaveDataContainer& record) {
    const auto worlds = WorldsManager::Instance();
    const auto item = worlds->GetItemById(record.itemId);
    const auto zoom = worlds->GetModuleById(record.zoomId).As<ModuleZoom>();
    const bool fits = container.layoutZoom ? zoom && zoom->item : record.zoomId < 0;
    if (!item || !fits || record.orientation < 0 || record.orientation > 3) {
        return Log::Warning("Close-up {} cannot be rebuilt from the save", container.containerId);
    }
    container.containerItem = item;
    container.zoomModule = zoom;
    // The contents have to be in place before Build shows the slot.
    if (zoom) container.CopyContents(*zoom);
    container.Build(/*save=*/false, record.orientation);
}

}  // namespace

REGISTER_COMPONENT(Layout);

void Layout::Describe(Type<Layout>& description) {
    description.Base<PoolObjectUIScript>()
        .Field("layoutId", &Layout::layoutId)
        .Field("containers", &Layout::containers)
        .Field("containerIds", &Layout::containerIds);
}

// Both lists are filled in the same order, because GetContainer uses an index from one to read the
// other.
void Layout::OnLoaded() {
    if (containers.empty()) containers = Object().GetAllInChildren<Container>(Inactive::Include);
    containerIds.clear();
    for (const auto& container : containers) containerIds.push_back(container->containerId);
}

void Layout::Activate(Ref<SceneObject> parent, Vec2 position, bool setAsActive) {
    // Otherwise a layout reopened within half a second of hiding would still be parked while in
    // use.
    Tween::Cancel(Object());
    PoolObjectUIScript::Activate(parent, position, setAsActive);
}

void Layout::ShowActiveContainers() {
    Object().SetActive(true);
    // In preview mode no record is read, so nothing is rebuilt and each slot merely gets a Show.
    const bool preview = UtilityManager::Instance()->previewmode;
    for (const auto& container : containers) {
        const auto record = preview ? nullptr : container->SavedRecord();
        record && !container->isShowing ? Rebuild(*container, *record) : container->Show();
    }
}

void Layout::HideActiveContainers() {
    for (const auto& container : containers) container->Hide();
    ActiveBalloonContainer = nullptr;
    Tween::DelayedCall(Object(), kParkingDelay, [this] { Park(); });
}

void Layout::Park() {
    Object().SetActive(false);
    // A world that was unloaded and loaded again meanwhile has a layout of its own.
    const auto worlds = WorldsManager::Instance();
    // Only the layout still registered under this id goes back to the pool; a replaced one
    // destroys itself and must not be touched after that.
    if (worlds->GetLayoutById(layoutId) != this) return Object().Destroy();
    Object().SetParent(&worlds->GetLayoutPool(layoutId)->Object());
    Object().SetLocalScale(scale);
}

void Layout::CollapseActiveContainers() {
    for (const auto& container : containers) container->Collapse();
    ActiveBalloonContainer = nullptr;
}

Ref<Container> Layout::GetContainer(int id) const {
    // An unknown id gives null instead of an exception from at().
    const int index = IndexOf(containerIds, id);
    return index < 0 ? nullptr : containers.at(index);
}

}  // namespace game
