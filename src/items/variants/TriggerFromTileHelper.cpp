/*
 * Passes an item to the interaction manager as a tap that comes from a tile; describing the method
 * by name is what lets events reach it.
 */
#include "items/variants/TriggerFromTileHelper.h"

#include "items/Item.h"
#include "world/InteractionManager.h"

namespace game {

REGISTER_COMPONENT(TriggerFromTileHelper);

void TriggerFromTileHelper::Describe(Type<TriggerFromTileHelper>& type) {
    type.Base<Component>().Method("TriggerFromTile", &TriggerFromTileHelper::TriggerFromTile);
}

void TriggerFromTileHelper::TriggerFromTile(Ref<Item> item) {
    InteractionManager::Instance()->Interact(item, /*fromTile=*/true);
}

}  // namespace game
