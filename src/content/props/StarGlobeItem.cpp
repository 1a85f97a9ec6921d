/*
 * Shows one of two hatch objects, the open one in SUCCESS and the shut one in any other state.
 */
#include "content/props/StarGlobeItem.h"

namespace game {

REGISTER_COMPONENT(StarGlobeItem);

void StarGlobeItem::Describe(Type<StarGlobeItem>& type) {
    type.Base<Item>()
        .Field("shutHatch", &StarGlobeItem::shutHatch, Check::Required)
        .Field("openHatch", &StarGlobeItem::openHatch, Check::Required);
}

void StarGlobeItem::OnStateChange(Condition /*oldState*/, Condition /*newState*/) {
    ShowHatch();
}

void StarGlobeItem::ShowHatch() {
    // Reads the item's own state, not the arguments of OnStateChange, so that HandleSaveAfter can
    // share this method.
    const bool open = state == Condition::SUCCESS;
    shutHatch->SetActive(!open);
    openHatch->SetActive(open);
}

}  // namespace game
