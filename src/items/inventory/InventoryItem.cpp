/*
 * Lets the player drag an icon out of the bar, or sideways to scroll the bar, and brings the icon
 * back afterwards. StartDrag records where the drag began and starts the Drag routine, which calls
 * FollowPointer each frame until StopDrag. StopDrag removes a used-up icon or sends it back
 * through Shrink and ResetToSlot. Along the way wasDraggedOutsideTheBar decides whether the
 * pointer moves the icon or the bar.
 */
#include "items/inventory/InventoryItem.h"

#include "core/UtilityManager.h"
#include "core/localization/Language.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "items/Item.h"
#include "items/inventory/BarInventory.h"
#include "items/inventory/Inventory.h"
#include "items/viewer/ObjectViewer.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"
#include "world/WorldsManager.h"
#include "world/tiles/Tile.h"

namespace game {

REGISTER_COMPONENT(InventoryItem);

namespace {

constexpr float kShrinkRise = 20;
constexpr float kShrinkTime = 0.2f;
constexpr float kRefusalScale = 0.2f;
constexpr float kRefusalTime = 0.1f;

Inventory& TheInventory() {
    return *UIManager::Instance()->inventory;
}

void ShowPlaceholders(bool shown) {
    if (const Ref<Tile> tile = UtilityManager::Instance()->GetCurrentTile()) tile->SetActivePlaceholders(shown);
}

}  // namespace

void InventoryItem::Describe(Type<InventoryItem>& type) {
    type.Base<LayoutItem>()
        .Field("coll", &InventoryItem::coll, Check::Required)
        .Field("unlimited", &InventoryItem::unlimited)
        .Field("usage", &InventoryItem::usage)
        .Field("MonologueId", &InventoryItem::MonologueId, Check::TextKey)
        .Field("FailedDragMonologueID", &InventoryItem::FailedDragMonologueID, Check::TextKey)
        .Field("itemToZoomOnDragId", &InventoryItem::itemToZoomOnDragId)
        .Field("isTool", &InventoryItem::isTool);
}

bool InventoryItem::StartDrag(bool withCustomCursor) {
    useCustomCursor = withCustomCursor;
    // Ends a flight, or the hold before it, which would keep setting the position against the
    // drag.
    Tween::Cancel(Object());
    parent = Object().Parent();
    didAchieveGoal = false;
    wasDraggedOutsideTheBar = false;
    BarInventory& bar = *TheInventory().BarInv;
    // FollowPointer measures from this point and the slide offset below, so both are set before
    // the routine starts.
    startScreenPoint = PointerPosition();
    startInventorySlideOffset = bar.SlideOffset();

    dragRoutine.Stop();
    // It runs on the inventory, which stays active while this icon changes parents.
    dragRoutine = TheInventory().StartRoutine(Drag());
    coll->SetEnabled(false);
    ShowPlaceholders(true);
    OpenZoomOnDrag();
    bar.draggingSlide = true;
    bar.CancelPeakHide();
    return true;
}

void InventoryItem::StopDrag(bool hitTarget, bool immediately) {
    dragRoutine.Stop();
    ShowPlaceholders(false);
    if (hitTarget) ++used;
    // With a usage of 2, the first hit leaves used at 1 and the icon returns; the second makes it
    // 2 and removes the icon.
    if (hitTarget && !unlimited && used >= usage) {
        TheInventory().Remove(layoutRefId);
    } else if (TheInventory().IsInInventory(layoutRefId)) {
        // After a hit the icon does not skip its shrink, even when immediately is set.
        Shrink(immediately && !hitTarget);
    }
    // A press that moved too little to count as a drag closes the inventory.
    if (!didAchieveGoal) TheInventory().Hide();
    TheInventory().BarInv->draggingSlide = false;
}

void InventoryItem::ShowObjectViewer(Ref<LayoutItem> obj) {
    ObjectViewer& viewer = *UIManager::Instance()->objectViewer;
    viewer.AddObject(obj, MonologueId.empty() ? nullptr : Language::GetItemOrKey(MonologueId));
    viewer.Show();
}

void InventoryItem::Shrink(bool immediately) {
    isShrinking = true;
    if (immediately || !wasDraggedOutsideTheBar) return ResetToSlot();
    Tween::MoveLocalY(Object(), Object().LocalPosition().y + kShrinkRise, kShrinkTime).Unscaled();
    Tween::Scale(Object(), Vec3(0), kShrinkTime)
        .Ease(Ease::InBack)
        .Unscaled()
        .OnComplete(Bind(this, &InventoryItem::ResetToSlot));
}

void InventoryItem::ResetToSlot() {
    isShrinking = false;
    wasDraggedOutsideTheBar = false;
    // The parent comes first, since the local values below count from it. When parent is empty,
    // the icon has been put back already and stays where it is in the hierarchy.
    if (const Ref<SceneObject> slot = std::exchange(parent, {}))
        Object().SetParent(slot.Get(), /*keepWorldPose=*/false);
    coll->SetEnabled(true);
    Object().SetLocalPosition(Vec3(0));
    Object().SetLocalScale(Vec3(1));
}

void InventoryItem::UnsuccessfulTry() {
    // Repeated refusals do not stack, and a flight or a shrink is not disturbed.
    if (Tween::IsTweening(Object())) return;
    Tween::Scale(Object(), Vec3(kRefusalScale), kRefusalTime).Ease(Ease::InBack).PingPong(2).Unscaled();
}

void InventoryItem::OnObjectViewerEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    // Listens once; otherwise each later closing of the viewer would open the bar again.
    UIManager::Instance()->objectViewer->HandleEvent.Remove(this, &InventoryItem::OnObjectViewerEvent);
    TheInventory().Peak();
}

Vec3 InventoryItem::PointerPosition() const {
    if (!useCustomCursor) return Vec3(Input::MousePosition(), 0);
    // The z is set to 0 as for the mouse, so distances between two results count screen pixels
    // only.
    return Vec3(Vec2(UtilityManager::Instance()->UICamera->WorldToScreenPoint(customCursor->Position())), 0);
}

void InventoryItem::OpenZoomOnDrag() const {
    if (itemToZoomOnDragId <= 0) return;
    const Ref<Item> item = WorldsManager::Instance()->GetItemById(itemToZoomOnDragId);
    if (item && item->tileId == UtilityManager::Instance()->GetCurrentTileId() &&
        item->IsInteractableNowInPreferedOrientation()) {
        InteractionManager::Instance()->Interact(item, /*fromTile=*/true);
    }
}

Routine InventoryItem::Drag() {
    // Also ends when the icon leaves the inventory in the middle of a drag.
    while (TheInventory().IsInInventory(layoutRefId)) {
        FollowPointer();
        co_await NextFrame();
    }
}

void InventoryItem::FollowPointer() {
    Inventory& inventory = TheInventory();
    const Vec3 curScreenPoint = PointerPosition();
    if (glm::distance(curScreenPoint, startScreenPoint) > minDistanceToDrag) didAchieveGoal = true;
    // Also when something else has closed the bar, which would take the icon out of sight with it.
    const bool leavesBar = curScreenPoint.y - startScreenPoint.y > minDistanceToDragOutOfInventory || !inventory.IsOpen;
    // Leaving is one-way: moving back down does not return the icon to the bar during this drag.
    // From a start at y 100, 180 still counts as inside and 181 as out.
    if (leavesBar && !wasDraggedOutsideTheBar) {
        didAchieveGoal = wasDraggedOutsideTheBar = true;
        inventory.Hide();
        inventory.BarInv->draggingSlide = false;
        Object().SetParent(&inventory.Object());
    }

    const Camera& camera = *UtilityManager::Instance()->UICamera;
    const Vec3 pointer = camera.ScreenToWorldPoint(curScreenPoint);
    if (wasDraggedOutsideTheBar) {
        Object().SetPosition(Vec3(Vec2(pointer + kUp), Object().Position().z));
    } else {
        const Vec3 moved = pointer - camera.ScreenToWorldPoint(startScreenPoint);
        // Inside the bar the icon only lifts above its parent. Sideways movement slides the bar
        // instead, which carries the icon along, so the parent's position is read anew each time.
        Object().SetPosition(parent->Position() + kUp * std::max(0.0f, moved.y));
        inventory.BarInv->SetSlideOffset(startInventorySlideOffset + inventory.BarInv->WorldDirectionToOffset(moved.x));
    }
}

}  // namespace game
