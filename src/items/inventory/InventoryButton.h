#pragma once

#include "ui/buttons/RegularButton.h"

namespace game {

/// Opens the inventory; dimmed while that is not possible.
class InventoryButton : public RegularButton {
public:
    static void Describe(Type<InventoryButton>& type);

    void OnCreate() override;
    void OnChangeVisible(bool isVisible);
    void UpdateTransparency(bool isAvailable);
};

}  // namespace game
