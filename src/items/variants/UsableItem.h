#pragma once

#include "items/InteractableItem.h"

namespace game {

/// Something that takes a tap and does nothing with it.
class UsableItem : public InteractableItem {
public:
    static void Describe(Type<UsableItem>& type);
};

}  // namespace game
