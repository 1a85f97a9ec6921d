#pragma once

#include "items/modules/Modules.h"

namespace game {

/// Switches the colliders of other items on or off.
class ModuleActiveCollider : public TriggerTimeModule {
public:
    static constexpr ModuleKind kKind = ModuleKind::ActiveCollider;
    static void Describe(Type<ModuleActiveCollider>& type);

    void LoadSave(SaveDataItem& record, int index) override;
    void Trigger() override { Trigger(colliderOn); }
    void Trigger(bool on);
    void SetColliderOn(bool on);

    std::vector<Ref<Item>> collidersToChange;
    bool colliderOn = false;
};

}  // namespace game
