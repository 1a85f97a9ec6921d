#pragma once

#include "items/Item.h"

namespace game {

/// The boiler of the basement. It takes the lighter; the oil must be in it first, or the flame finds nothing to burn.
class BasementBoilerItem : public Item {
public:
    static void Describe(Type<BasementBoilerItem>& type);

    Ref<InteractableItem> CorrectTarget(Ref<InteractableItem> source, bool fromTile) override;
    void DraggedOn(bool success, Ref<InteractableItem> dragged, bool fromTile) override;

    int LighterRefId = 52620;
    /// Its state and modules play the outcome of the lighter.
    Ref<Item> LighterReceiverActions;
    Condition OnSucceedCondition = Condition::SUCCESS;
    Condition OnFailureCondition = Condition::FAILURE;

private:
    void PlayOutcome(Condition outcome, bool fromTile);
};

}  // namespace game
