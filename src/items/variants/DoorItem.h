#pragma once

#include "items/Item.h"

namespace game {

/// A door that stands ajar once the player has been through it, from either side.
class DoorItem : public Item {
public:
    static void Describe(Type<DoorItem>& type);

    void HandleSave() override;
    void TriggeredFromTwinItem(Ref<Item> twin) override;
    void SetTweensToBitOpen();

    float ShowTargetPercentage = 0.15f;
};

}  // namespace game
