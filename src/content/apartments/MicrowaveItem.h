#pragma once

#include "items/Item.h"

namespace game {

/// The kitchen's microwave. When its count-down has run out it hands over the meal, hot.
class MicrowaveItem : public Item {
public:
    static void Describe(Type<MicrowaveItem>& type);

    void GiveWoodenModel();

    int HeatedMealRefId = 50311;
};

}  // namespace game
