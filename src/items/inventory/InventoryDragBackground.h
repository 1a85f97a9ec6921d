#pragma once

#include "engine/ui/PointerHandler.h"
#include "foundation/Prelude.h"

namespace game {

class BarInventory;

/// The strip behind the slots, which scrolls the bar when it is dragged.
class InventoryDragBackground : public Component, public PointerHandler {
public:
    static void Describe(Type<InventoryDragBackground>& type);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<BarInventory> barInventory;

private:
    Vec2 startScreenPoint{0};
    float startInventorySlideOffset = 0;
    /// False when the press was on an icon, which then scrolls the bar itself.
    bool isScrolling = false;
};

}  // namespace game
