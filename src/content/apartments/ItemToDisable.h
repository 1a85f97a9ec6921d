#pragma once

#include "foundation/Prelude.h"

namespace game {

class Item;

/// An item of the overgrown hall that the tree takes away from a phase on.
struct ItemToDisable {
    static void Describe(Type<ItemToDisable>& type);

    Ref<game::Item> Item;
    int DisableInPhase = 1;
};

}  // namespace game
