/*
 * Deactivates two scene objects on creation; both are used without a null test, which relies on
 * their fields being marked Required in Describe.
 */
#include "world/tiles/LayoutsBuilder.h"

namespace game {

REGISTER_COMPONENT(LayoutsBuilder);

void LayoutsBuilder::Describe(Type<LayoutsBuilder>& type) {
    type.Base<Component>()
        .Field("inventorySlot", &LayoutsBuilder::inventorySlot, Check::Required)
        .Field("objectViewerItem", &LayoutsBuilder::objectViewerItem, Check::Required);
}

void LayoutsBuilder::OnCreate() {
    inventorySlot->SetActive(false);
    objectViewerItem->SetActive(false);
}

}  // namespace game
