#pragma once

#include "foundation/Prelude.h"

namespace game {

class Item;

/// A button that floats over a point of the tile and stands in for an item.
struct UITriggeredItemDataItem {
    static void Describe(Type<UITriggeredItemDataItem>& type);

    Ref<SceneObject> transform;
    int orienation = 0;
    /// The object name of one of the ExtraButtons.
    std::string iconName;
    Ref<Item> item;
};

/// The floating buttons of one view orientation of a tile.
struct UITriggeredItemData {
    static void Describe(Type<UITriggeredItemData>& type);

    std::vector<UITriggeredItemDataItem> items;
};

}  // namespace game
