/*
 * Moves its own object over one item each frame. The item's screen point comes from a close-up
 * window that lists the item, or else from the world camera, and is then turned into a point of
 * the interface. When there is no tile, item or point, the object stays where it was.
 */
#include "ui/tutorial/TutorialItemMarker.h"

#include "core/UtilityManager.h"
#include "engine/render/Camera.h"
#include "items/Item.h"
#include "items/zoom/LayoutZoom.h"
#include "ui/tutorial/HintPlacement.h"
#include "world/tiles/Tile.h"

namespace game {

namespace {

/// Empty for an item that has just left its close-up, so that the hint fades where it was.
std::optional<Vec2> ScreenPointOf(Item& item) {
    for (const Ref<LayoutZoom> window : Scenes::FindComponents<LayoutZoom>()) {
        for (const ZoomInteractionArea& area : window->InteractionAreas) {
            if (area.Item.Get() != &item) continue;
            const Rect part = window->AreaOf(area);
            // An area without width ends the search at once, rather than falling back to the
            // item's place on the tile.
            if (part.Size().x <= 0) return {};
            // The area is given in fractions of the window: a centre of (0.5, 0.5) in a window at
            // (100, 200) sized 400 by 300 gives (300, 350).
            return window->ScreenRect().Min() + window->ScreenRect().Size() * part.Center();
        }
    }
    return Vec2(UtilityManager::Instance()->worldCamera->WorldToScreenPoint(item.Focus().Position()));
}

}  // namespace

REGISTER_COMPONENT(TutorialItemMarker);

void TutorialItemMarker::Describe(Type<TutorialItemMarker>& type) {
    type.Base<Component>().Field("itemId", &TutorialItemMarker::itemId);
}

void TutorialItemMarker::Update() {
    const auto utility = UtilityManager::Instance();
    const Ref<Tile> tile = utility->GetCurrentTile();
    const Ref<Item> item = tile ? tile->GetItemById(itemId) : nullptr;
    if (const auto point = item ? ScreenPointOf(*item) : std::nullopt)
        PlaceOver(Object(), utility->UICamera->ScreenToWorldPoint({*point, 0}));
}

}  // namespace game
