#pragma once

#include "items/Item.h"

namespace game {

/// The surveyor's laser. Out of DEFAULT it is on; each tile of the beam shows that when the player next comes.
class LaserPlaceholderItem : public Item {
public:
    static void Describe(Type<LaserPlaceholderItem>& type) { type.Base<Item>(); }

    void OnStateChange(Condition oldState, Condition newState) override;
};

}  // namespace game
