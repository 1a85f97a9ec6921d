#pragma once

#include "items/Item.h"

namespace game {

/// The kitchen's microwave. When its count-down has run out it hands over the meal, hot.
class MicrowaveItem : public Item {
public:
    static void Describe(Type<MicrowaveItem>& type);

    void GiveWoodenModel();
    /// Opens the close-up of its display, so that the count-down can be read as it runs.
    void ZoomOnDisplay();

    int HeatedMealRefId = 50311;
    /// Optional: the close-up of the display.
    Ref<Item> DisplayZoomItem;
};

}  // namespace game
