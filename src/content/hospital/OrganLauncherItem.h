#pragma once

#include "items/Item.h"

namespace game {

class OrganCutsceneManager;

/// One of the organ's four launchers: its lever shoots the capsule in its holder down the lever's tube.
class OrganLauncherItem : public Item {
public:
    static constexpr int FILLED_CAPSULE_ID = 70804;
    static constexpr int EMPTY_CAPSULE_ID = 71101;

    static void Describe(Type<OrganLauncherItem>& type);

    /// Nothing happens without a capsule in the holder, or for a lever the organ does not have.
    void LaunchCapsule();
    /// Gives the capsule back, filled or empty as it is.
    void ReturnCapsule();

    int LeverIdx = 0;
    /// In `SUCCESS` while a capsule sits in it.
    Ref<Item> CapsuleHolder;
    /// The holder's toggle that shows the capsule.
    int CapsuleHolderToggleId = 0;
    Ref<SceneObject> Capsule;
    Ref<OrganCutsceneManager> CutsceneManager;
};

}  // namespace game
