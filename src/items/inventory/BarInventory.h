#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace game {

class Inventory;
class InventoryItem;
class InventorySlot;

/// The strip of slots that slides up from the bottom of the screen and scrolls with inertia.
class BarInventory : public Component {
public:
    static void Describe(Type<BarInventory>& type);

    void Update() override;
    void Initialize();

    /// Opens for a moment while the newest icon flies into its slot.
    void Peak();
    /// A peek then stays open.
    void CancelPeakHide();
    void Show();
    void Hide();
    void OnHideCompleted();

    void AddItem(int index, int itemId, int itemToZoomOnDragId);
    void RemoveItem(int itemId);
    Ref<InventorySlot> GetInventorySlotByItemId(int itemId) const;
    Ref<InventorySlot> GetFreeSlot() const;
    void ArrangeSlots();

    float SlideOffset() const { return slideOffset; }
    void SetSlideOffset(float value);
    float WorldDirectionToOffset(float worldDirection) const;
    void IncreaseInventoryGroup();
    void DecreaseInventoryGroup();
    void UpdateActiveInventoryGroup();
    int GetInventoryGroup(Ref<InventoryItem> item) const;

    Ref<game::Inventory> Inventory;
    Ref<engine::Canvas> Canvas;
    Ref<SceneObject> Bar;
    Ref<SceneObject> SlotsHolder;
    float ItemOffset = 10;
    float ShowHideTime = 1;
    float MoveToPeakTime = 1;
    float PeakTime = 1;
    bool IsPeaking = false;
    /// A finger scrolls the bar, so inertia waits.
    bool draggingSlide = false;

private:
    void SlideOpen();
    void FlyInNewestItem();
    /// The slots that hold an icon, from left to right.
    std::vector<Ref<InventorySlot>> FilledSlots() const;

    std::vector<Ref<InventorySlot>> _invSlots;
    std::map<int, Ref<InventorySlot>> _usedSlots;
    Ref<InventoryItem> _newestItem;
    Ref<InventorySlot> _newestItemSlot;
    Ref<RectTransform> _rectTranform;
    int _invGroupCount = 1;
    int _invGroupsSize = 1;
    int _currInvGroupIdx = 0;
    float canvasWidth = 0;
    float slideOffset = 0;
    float lastSlideSpeed = 0;
    float screenOverflow = 0;
};

}  // namespace game
