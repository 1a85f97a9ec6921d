#pragma once

#include "items/variants/HiddenPortalItem.h"

namespace game {

/// The capsule as it lies where it landed. Tapping it gives it back, filled or empty.
class CapsuleRetrieverItem : public Item {
public:
    static void Describe(Type<CapsuleRetrieverItem>& type);

    void OnEnable() override;
    void RetrieveCapsule();

    /// The fuse, seen inside the capsule.
    Ref<SceneObject> Fuse;
    Condition EmptyState = Condition::FOLLOWUP;
    Condition FilledState = Condition::SUCCESS;
};

/// The fuse inside a capsule's model, shown while the capsule carries it.
class CapsuleFiller : public Component {
public:
    static void Describe(Type<CapsuleFiller>& type);

    void OnEnable() override;

    Ref<SceneObject> Filler;
};

/// The organ's two valves, which turn tubes 2E and 2F.
class TubeSwitchItem : public Item {
public:
    static void Describe(Type<TubeSwitchItem>& type);

    static void ChangeTube2E();
    static void ChangeTube2F();
};

/// The post room's capsule opener, which takes the fuse out of a filled capsule.
class CapsuleOpenerItem : public Item {
public:
    static void Describe(Type<CapsuleOpenerItem>& type);

    /// No save happens while it works.
    void MarkAsAnimating();
    void MarkAsCompleted();
    static void TriggerAsOpened();
};

/// The drip bag, once it has been shot down out of the tree.
class FallenIVBagItem : public Item {
public:
    static void Describe(Type<FallenIVBagItem>& type);

    static void FlagIVBagAsTaken();
};

/// The scanner's tunnel, which lets nobody through who carries metal.
class MRIPortalItem : public HiddenPortalItem {
public:
    static void Describe(Type<MRIPortalItem>& type);

    void TryToPass();

    std::vector<int> forbiddenItemIds;
};

}  // namespace game
