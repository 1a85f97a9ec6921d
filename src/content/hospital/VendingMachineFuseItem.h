#pragma once

#include "items/Item.h"

namespace game {

enum class ShowHideEvent;

/// The fuse out of the capsule. Once the player has looked at it, the opener moves on to its follow-up state.
class VendingMachineFuseItem : public Item {
public:
    static void Describe(Type<VendingMachineFuseItem>& type);

    void TriggerAnimationAfterPickUp();
    void OnObjectViewerEvent(ShowHideEvent event);

    Ref<Item> CapsuleOpener;
};

}  // namespace game
