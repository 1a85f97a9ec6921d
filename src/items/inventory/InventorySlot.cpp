/*
 * Holds at most one icon, taken from the shared icon pool. Add fetches it by id and places it,
 * Remove hands it back, and an empty CurrentItem marks the slot as free for BarInventory.
 * Selecting scales the icon and inspecting passes a click on to it; both do nothing while the slot
 * is empty.
 */
#include "items/inventory/InventorySlot.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "foundation/pools/SingleObjectByIntPool.h"
#include "items/inventory/InventoryItem.h"

namespace game {

REGISTER_COMPONENT(InventorySlot);

namespace {

constexpr float kSelectedScale = 1.5f;
constexpr float kSelectTime = 0.5f;

void ScaleIcon(Ref<InventoryItem> icon, float scale) {
    if (icon) Tween::Scale(icon->Object(), Vec3(scale), kSelectTime).Ease(Ease::OutBack).Unscaled();
}

}  // namespace

void InventorySlot::Describe(Type<InventorySlot>& type) {
    type.Base<RadialSelectButton>().Field("slotItem", &InventorySlot::slotItem, Check::Required);
}

void InventorySlot::OnCreate() {
    if (Graphic* graphic = Object().Get<Graphic>()) graphic->raycastTarget = false;
}

void InventorySlot::Select() {
    ScaleIcon(CurrentItem, kSelectedScale);
}

void InventorySlot::Deselect() {
    ScaleIcon(CurrentItem, 1);
}

Ref<InventoryItem> InventorySlot::Add(int id) {
    SingleObjectByIntPool& pools = *SingleObjectByIntPool::Instance();
    CurrentItem = pools.GetObjectById<InventoryItem>(kIconPool, id);
    if (!CurrentItem) return nullptr;
    pools.Activate(CurrentItem, slotItem, Vec3(0), true);
    CurrentItem->Object().SetLocalScale(Vec3(1));
    // StartDrag turns the collider off, and an icon used up in that drag goes back to the pool
    // without passing through ResetToSlot.
    CurrentItem->coll->SetEnabled(true);
    return CurrentItem;
}

void InventorySlot::Remove() {
    const Ref<InventoryItem> icon = std::exchange(CurrentItem, {});
    if (!icon) return;
    // A flight or a shrink that went on would carry it out of the pool again.
    Tween::Cancel(icon->Object());
    icon->isShrinking = false;
    SingleObjectByIntPool::Instance()->Reset(icon);
}

void InventorySlot::Inspect() {
    if (CurrentItem) CurrentItem->Click();
}

Ref<RectTransform> InventorySlot::RectTransform() {
    // Inside the class the bare name RectTransform means this method, so the type needs its
    // namespace.
    return &engine::RectTransform::Of(Object());
}

}  // namespace game
