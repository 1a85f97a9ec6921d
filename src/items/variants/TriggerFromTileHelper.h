#pragma once

#include "foundation/Prelude.h"

namespace game {

class Item;

/// Lets an animation event or a scene event tap an item.
class TriggerFromTileHelper : public Component {
public:
    static void Describe(Type<TriggerFromTileHelper>& type);

    void TriggerFromTile(Ref<Item> item);
};

}  // namespace game
