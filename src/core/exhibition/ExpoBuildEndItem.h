#pragma once

#include "items/Item.h"

namespace game {

/// The item that ends the exhibition's demo.
class ExpoBuildEndItem : public Item {
public:
    static void Describe(Type<ExpoBuildEndItem>& type);

    /// Lets the water close over the picture, then opens the menu.
    void BackToMenu();
};

}  // namespace game
