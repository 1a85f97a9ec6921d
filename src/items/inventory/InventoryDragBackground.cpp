/*
 * Turns a drag on the strip into a slide of the bar. The bar's draggingSlide flag is shared with
 * the icons: it holds back inertia, and a drag that finds it already set leaves the scrolling to
 * the icon. Each step is measured from where the drag began, so rounding errors do not add up.
 */
#include "items/inventory/InventoryDragBackground.h"

#include "core/UtilityManager.h"
#include "engine/render/Camera.h"
#include "foundation/helpers/ExtGameObject.h"
#include "items/inventory/BarInventory.h"

namespace game {

REGISTER_COMPONENT(InventoryDragBackground);

void InventoryDragBackground::Describe(Type<InventoryDragBackground>& type) {
    type.Base<Component>().Field("barInventory", &InventoryDragBackground::barInventory, Check::Required);
}

void InventoryDragBackground::OnBeginDrag(const PointerEvent& event) {
    // The old value tells who came first: true means that an icon is already being dragged.
    isScrolling = !std::exchange(barInventory->draggingSlide, true);
    startScreenPoint = event.position;
    startInventorySlideOffset = barInventory->SlideOffset();
}

void InventoryDragBackground::OnDrag(const PointerEvent& event) {
    if (!isScrolling) return;
    const Camera& camera = *UtilityManager::Instance()->UICamera;
    const Vec3 moved =
        camera.ScreenToWorldPoint(Vec3(event.position, 0)) - camera.ScreenToWorldPoint(Vec3(startScreenPoint, 0));
    barInventory->SetSlideOffset(startInventorySlideOffset + barInventory->WorldDirectionToOffset(moved.x));
}

void InventoryDragBackground::OnEndDrag(const PointerEvent&) {
    if (!isScrolling) return;
    // A frame later, so that the speed of the last step carries on as inertia.
    GameObjectExtension::RunNextFrame(*this, [bar = barInventory] { bar->draggingSlide = false; });
}

}  // namespace game
