#pragma once

#include "items/modules/Modules.h"

namespace game {

/// Lets a state take a drop from the inventory.
class ModuleInventoryReceiver : public Module {
public:
    static constexpr ModuleKind kKind = ModuleKind::InventoryReceiver;
    static void Describe(Type<ModuleInventoryReceiver>& type);

    /// `itemToTrigger` is the module's own item unless given.
    void OnLoaded() override;
    void Validate(AssetReport& report) const override;

    void LoadSave(SaveDataItem& record, int index) override;
    bool Accepts(int refId);
    /// Makes the possibility of that id the current one.
    void Choose(int refId);
    /// Shows or hides the current possibility's object; false when there should be one and there is none.
    bool ToggleCurrent(bool value);
    int GetInventoryId() const;
    std::string GetInventoryName() const;

    Ref<Item> itemToTrigger;
    /// Accepted besides the id of `itemToTrigger`.
    int inventoryRefId = 0;
    Condition triggerCondition = Condition::SUCCESS;
    /// Taps the target after the drop.
    bool triggerModules = true;
    bool hasMultiplePossibilities = false;
    /// Parallel to `refIds`: what is seen once that id is in place.
    std::vector<Ref<SceneObject>> possibilities;
    std::vector<int> refIds;
    int currentPossibilityIndex = 0;
};

}  // namespace game
