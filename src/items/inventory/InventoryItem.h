#pragma once

#include "items/closeups/LayoutItem.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

/// An icon in the inventory bar, which is dragged onto what it fits or tapped to be looked at.
class InventoryItem : public LayoutItem {
public:
    static void Describe(Type<InventoryItem>& type);

    bool StartDrag(bool useCustomCursor) override;
    void StopDrag(bool hitTarget, bool immediately) override;
    bool IsDragTarget() override { return true; }
    void ShowObjectViewer(Ref<LayoutItem> obj) override;

    void Shrink(bool immediately);
    void ResetToSlot();
    void UnsuccessfulTry();
    bool IsShrinking() const { return isShrinking; }
    void OnObjectViewerEvent(ShowHideEvent event);

    Ref<Collider> coll;
    bool unlimited = false;
    /// Successful drops before it leaves the inventory.
    int usage = 1;
    /// The text that the viewer shows with it.
    std::string MonologueId;
    std::string FailedDragMonologueID = "General.inventory-failure";
    int used = 0;
    /// The item whose close-up opens when the drag starts; 0 or less for none.
    int itemToZoomOnDragId = 0;
    bool isTool = false;
    bool isShrinking = false;

private:
    /// Pixels upwards that take the icon out of the bar, and pixels of any movement that make a press a drag.
    static constexpr int minDistanceToDragOutOfInventory = 80;
    static constexpr int minDistanceToDrag = 10;

    Vec3 PointerPosition() const;
    void OpenZoomOnDrag() const;
    Routine Drag();
    void FollowPointer();

    RoutineId dragRoutine;
    Vec3 startScreenPoint{0};
    float startInventorySlideOffset = 0;
    Ref<SceneObject> parent;
    bool wasDraggedOutsideTheBar = false;
};

}  // namespace game
