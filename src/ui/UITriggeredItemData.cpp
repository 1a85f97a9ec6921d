/*
 * Binds the fields of the floating-button records to their names; a button needs a transform, an
 * icon name and an item, while its orientation stays 0 when none is given.
 */
#include "ui/UITriggeredItemData.h"

#include "items/Item.h"

namespace game {

void UITriggeredItemDataItem::Describe(Type<UITriggeredItemDataItem>& type) {
    type.Field("transform", &UITriggeredItemDataItem::transform, Check::Required)
        .Field("orienation", &UITriggeredItemDataItem::orienation)
        .Field("iconName", &UITriggeredItemDataItem::iconName, Check::Required)
        .Field("item", &UITriggeredItemDataItem::item, Check::Required);
}

void UITriggeredItemData::Describe(Type<UITriggeredItemData>& type) {
    type.Field("items", &UITriggeredItemData::items);
}

}  // namespace game
