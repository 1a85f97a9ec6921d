/*
 * Gathers the layouts of a scene under one object and finds them by id. OnLoaded fills two
 * parallel lists, so an index from GetLayoutIndex fits both. The pool is known to WorldsManager
 * under its World name from OnCreate until OnDestroy.
 */
#include "items/closeups/LayoutPool.h"

#include "foundation/helpers/Lists.h"
#include "items/authoring/DerivedLayout.h"
#include "items/closeups/Layout.h"
#include "world/WorldsManager.h"
#include "world/tiles/Tile.h"

namespace game {

REGISTER_COMPONENT(LayoutPool);

void LayoutPool::Describe(Type<LayoutPool>& type) {
    type.Base<Component>()
        .Field("World", &LayoutPool::World, Check::Required)
        .Field("LayoutIds", &LayoutPool::LayoutIds)
        .Field("LayoutObjects", &LayoutPool::LayoutObjects);
}

void LayoutPool::OnLoaded() {
    const auto list = [this](Layout& layout) {
        // The first layout listed for an id wins, so OnLoaded adds no id twice.
        if (ContainsLayout(layout.layoutId)) return;
        layout.Object().SetParent(&Object(), /*keepWorldPose=*/false);
        LayoutIds.push_back(layout.layoutId);
        LayoutObjects.push_back(&layout.Object());
    };
    for (const auto& layout : Object().GetAllInChildren<Layout>(Inactive::Include)) list(*layout);
    // The root list is copied, so reparenting or building layouts cannot upset the loop.
    for (const SceneObject* root : std::vector(Object().GetScene().Roots())) {
        for (const auto& tile : root->GetAllInChildren<Tile>(Inactive::Include)) {
            if (ContainsLayout(tile->tileId)) continue;
            Layout* layout = tile->Object().GetInChildren<Layout>(Inactive::Include);
            if (!layout) layout = DerivedLayout::Build(*tile, Object());
            if (!layout) continue;
            // The id must be set before listing, since list checks and stores it.
            layout->layoutId = tile->tileId;
            list(*layout);
        }
    }
}

void LayoutPool::OnCreate() {
    WorldsManager::Instance()->AddLayoutPool(World, this);
}

void LayoutPool::OnDestroy() {
    if (const auto worlds = WorldsManager::RegisteredInstance()) worlds->RemoveLayoutPool(World);
}

int LayoutPool::GetLayoutIndex(int layoutId) const {
    return IndexOf(LayoutIds, layoutId);
}

}  // namespace game
