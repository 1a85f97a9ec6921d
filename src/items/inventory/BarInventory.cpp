/*
 * Slides a strip of item icons in and out, scrolls it sideways and keeps its slots packed. AddItem
 * and RemoveItem pair ids with slots and lay the slots out again, which also sets how far the
 * strip can scroll. Opening and closing animate the y of Bar while SetSlideOffset writes its x, so
 * both can run at once. Initialize must come first, as it collects the slots.
 */
#include "items/inventory/BarInventory.h"

#include "core/UtilityManager.h"
#include "core/platform/PlatformManager.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryItem.h"
#include "items/inventory/InventorySlot.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"

namespace game {

REGISTER_COMPONENT(BarInventory);

namespace {

constexpr float kClosedY = -450;
constexpr float kPauseBeforeFlight = 0.1f;
constexpr float kSlideFriction = 4;

void EnableNextTextButton(bool enabled) {
    if (PlatformManager::IsPortrait()) UIManager::Instance()->PortraitZoomMenu->EnableNextTextButton(enabled);
}

}  // namespace

void BarInventory::Describe(Type<BarInventory>& type) {
    type.Base<Component>()
        .Field("Inventory", &BarInventory::Inventory, Check::Required)
        .Field("Canvas", &BarInventory::Canvas)
        .Field("Bar", &BarInventory::Bar, Check::Required)
        .Field("SlotsHolder", &BarInventory::SlotsHolder, Check::Required)
        .Field("ItemOffset", &BarInventory::ItemOffset)
        .Field("ShowHideTime", &BarInventory::ShowHideTime)
        .Field("MoveToPeakTime", &BarInventory::MoveToPeakTime)
        .Field("PeakTime", &BarInventory::PeakTime)
        .Field("invGroupCount", &BarInventory::_invGroupCount)
        .Field("invGroupsSize", &BarInventory::_invGroupsSize)
        .Method("IncreaseInventoryGroup", &BarInventory::IncreaseInventoryGroup)
        .Method("DecreaseInventoryGroup", &BarInventory::DecreaseInventoryGroup);
}

void BarInventory::Initialize() {
    _rectTranform = &RectTransform::Of(Object());
    canvasWidth = Ref(Object().GetInParents<engine::Canvas>())->GetRect().Width();
    _invSlots = SlotsHolder->GetAllInChildren<InventorySlot>(Inactive::Include);
    for (const Ref<InventorySlot>& slot : _invSlots) slot->Object().SetActive(false);
}

// Friction scales the speed, then SetSlideOffset moves the bar and works the speed out again from
// the real step. At 0.1 s a frame, a speed of 100 falls to 60 and moves the bar by 6. The factor
// stops at 0 for frames of 0.25 s or longer, so a long frame cannot reverse the motion.
void BarInventory::Update() {
    if (draggingSlide) return;
    lastSlideSpeed *= std::max(1 - kSlideFriction * Time::Delta(), 0.0f);
    SetSlideOffset(slideOffset + lastSlideSpeed * Time::Delta());
}

void BarInventory::Peak() {
    IsPeaking = true;
    SlideOpen();
    FlyInNewestItem();
    const float duration = ShowHideTime + kPauseBeforeFlight + MoveToPeakTime + PeakTime;
    // The hide is tied to Bar and set after SlideOpen, which cancels what is pending there. With
    // the default times it comes after 1 + 0.1 + 1 + 1 = 3.1 s.
    Tween::DelayedCall(Bar, duration, WhileAlive([this] { Inventory->Hide(); }));
}

void BarInventory::CancelPeakHide() {
    if (!Inventory->IsOpen) return;
    // The slide goes on, and the bar that now stays open can be closed like any other.
    SlideOpen();
    Inventory->Background->SetActive(true);
}

void BarInventory::Show() {
    SlideOpen();
    EnableNextTextButton(false);
}

void BarInventory::Hide() {
    Inventory->IsOpen = false;
    Tween::Cancel(Bar);
    Tween::MoveLocalY(Bar, kClosedY, ShowHideTime)
        .Ease(Ease::InQuad)
        .OnComplete(Bind(this, &BarInventory::OnHideCompleted));
    EnableNextTextButton(true);
}

void BarInventory::OnHideCompleted() {
    if (!Inventory->IsOpen) Object().SetActive(false);
    Inventory->IsVisible = false;
    IsPeaking = false;
}

void BarInventory::SlideOpen() {
    Inventory->IsOpen = Inventory->IsVisible = true;
    Object().SetActive(true);
    // Drops a closing slide together with its OnHideCompleted, and the hide that Peak left
    // pending.
    Tween::Cancel(Bar);
    Tween::MoveLocalY(Bar, 0, ShowHideTime).Ease(Ease::OutQuad);
}

void BarInventory::FlyInNewestItem() {
    // The newest icon may have been removed since it was added.
    if (!_newestItem || _newestItemSlot->CurrentItem != _newestItem) return;
    // Infinity is clamped to the end of the scroll range. A slot right of the centre needs a
    // negative offset to come into view.
    SetSlideOffset(_newestItemSlot->Object().LocalPosition().x > 0 ? -INFINITY : INFINITY);
    // SetSlideOffset counts the jump as speed, which would carry on as inertia.
    lastSlideSpeed = 0;

    // An icon still shrinking back from a drop would never reach its slot once its shrink is cancelled below.
    if (_newestItem->IsShrinking()) _newestItem->ResetToSlot();
    SceneObject& icon = _newestItem->Object();
    const Vec3 tapped =
        UtilityManager::Instance()->UICamera->ScreenToWorldPoint(InteractionManager::Instance()->positionOfLastClick);
    const Vec3 start(Vec2(tapped - kUp), icon.Position().z);
    // It waits where it was found while its slot rises, and flies once the bar is up.
    Tween::Cancel(icon);
    icon.SetPosition(start);
    // Both ends are the same point: the tween only holds the icon there while the bar above it in
    // the hierarchy moves. The flight then goes to local zero, the origin of its parent.
    Tween::Value(icon, start, start, ShowHideTime + kPauseBeforeFlight, [&icon](Vec3 at) {
        icon.SetPosition(at);
    }).OnComplete([&icon, time = MoveToPeakTime] { Tween::MoveLocal(icon, Vec3(0), time).Ease(Ease::InOutQuad); });
}

void BarInventory::AddItem(int index, int itemId, int itemToZoomOnDragId) {
    if (_usedSlots.contains(itemId)) return;
    if (_usedSlots.size() >= _invSlots.size()) return Log::Error("Too many items for the inventory to handle!");
    const Ref<InventorySlot> slot = GetFreeSlot();
    const Ref<InventoryItem> icon = slot->Add(itemId);
    if (!icon) return;
    _usedSlots[itemId] = slot;
    _newestItem = icon;
    _newestItemSlot = slot;
    icon->itemToZoomOnDragId = itemToZoomOnDragId;
    // The caller has to put the id into ItemIds at this index first; at() throws when the index is
    // out of range.
    icon->layoutRefId = Inventory->ItemIds.at(index);
    ArrangeSlots();
}

void BarInventory::RemoveItem(int itemId) {
    const auto entry = _usedSlots.extract(itemId);
    if (!entry) return;
    const Ref<InventorySlot> slot = entry.mapped();
    slot->Remove();
    // The emptied slot goes to the end, so filled slots stay together at the front in the order
    // they were added, and GetFreeSlot finds the one just after them.
    std::erase(_invSlots, slot);
    _invSlots.push_back(slot);
    ArrangeSlots();
}

Ref<InventorySlot> BarInventory::GetInventorySlotByItemId(int itemId) const {
    const auto found = _usedSlots.find(itemId);
    return found != _usedSlots.end() ? found->second : nullptr;
}

Ref<InventorySlot> BarInventory::GetFreeSlot() const {
    for (const Ref<InventorySlot>& slot : _invSlots) {
        if (!slot->CurrentItem) return slot;
    }
    Log::Warning("No free inventory slots have been found!");
    return nullptr;
}

void BarInventory::ArrangeSlots() {
    const float width = ItemOffset * static_cast<float>(_usedSlots.size());
    screenOverflow = std::max(0.0f, width - _rectTranform->Width());
    // Centres the row on x = 0: three items at an ItemOffset of 10 give a width of 30 and the
    // places -10, 0 and 10.
    float x = (ItemOffset - width) / 2;
    for (const Ref<InventorySlot>& slot : _invSlots) {
        SceneObject& object = slot->Object();
        object.SetActive(static_cast<bool>(slot->CurrentItem));
        if (!slot->CurrentItem) continue;
        object.SetLocalPosition({x, object.LocalPosition().y, object.LocalPosition().z});
        x += ItemOffset;
    }
}

// The row is centred, so it may slide by half the overflow either way, or not at all when it fits.
// The speed comes from the clamped step, so inertia ends at an edge.
void BarInventory::SetSlideOffset(float value) {
    const float clamped = Clamp(value, -screenOverflow / 2, screenOverflow / 2);
    lastSlideSpeed = (clamped - slideOffset) / (Time::Delta() > 0 ? Time::Delta() : 1);
    slideOffset = clamped;
    Bar->SetLocalPosition({slideOffset, Bar->LocalPosition().y, Bar->LocalPosition().z});
}

float BarInventory::WorldDirectionToOffset(float worldDirection) const {
    // The direction is treated as a point, so the result holds while world x 0 shows at the middle
    // of the view, 0.5. A viewport x of 0.75 on a canvas 1000 wide gives 250.
    const Vec3 direction = glm::inverse(Bar->Rotation()) * Vec3(worldDirection, 0, 0);
    return (UtilityManager::Instance()->UICamera->WorldToViewportPoint(direction).x - 0.5f) * canvasWidth;
}

void BarInventory::IncreaseInventoryGroup() {
    _currInvGroupIdx = (_currInvGroupIdx + 1) % _invGroupCount;
    UpdateActiveInventoryGroup();
}

void BarInventory::DecreaseInventoryGroup() {
    // Adding the count keeps the remainder from going negative: with three groups, index 0 becomes
    // (0 + 3 - 1) % 3 = 2.
    _currInvGroupIdx = (_currInvGroupIdx + _invGroupCount - 1) % _invGroupCount;
    UpdateActiveInventoryGroup();
}

void BarInventory::UpdateActiveInventoryGroup() {
    int count = 0;
    // With a group size of 4, the first four filled slots get 0 and the fifth gets 4 / 4 = 1.
    for (const Ref<InventorySlot>& slot : FilledSlots())
        slot->Object().SetActive(count++ / _invGroupsSize == _currInvGroupIdx);
}

int BarInventory::GetInventoryGroup(Ref<InventoryItem> item) const {
    int count = 0;
    for (const Ref<InventorySlot>& slot : FilledSlots()) {
        if (slot->CurrentItem == item) return count / _invGroupsSize;
        ++count;
    }
    // An item that is not in the bar gives the same answer as one in the first group.
    return 0;
}

std::vector<Ref<InventorySlot>> BarInventory::FilledSlots() const {
    std::vector<Ref<InventorySlot>> filled = _invSlots;
    std::erase_if(filled, [](const Ref<InventorySlot>& slot) { return !slot->CurrentItem; });
    return filled;
}

}  // namespace game
