/*
 * Three components work a tied toolbox: one holds the rope item and the wrench, one forwards a
 * clip's event to it, and the item times the cut. The cut triggers the scissors' mods first and
 * sets their state when the time is up.
 */
#include "content/props/ToolBox.h"

#include "world/InteractionManager.h"

namespace game {

namespace {

constexpr float kCuttingTime = 1;

}  // namespace

REGISTER_COMPONENT(ToolBox);
REGISTER_COMPONENT(ToolBoxEvents);
REGISTER_COMPONENT(ToolboxItem);

void ToolBox::Describe(Type<ToolBox>& type) {
    type.Base<Component>()
        .Field("RopeItem", &ToolBox::RopeItem, Check::Required)
        .Field("wrenchContainer", &ToolBox::wrenchContainer, Check::Required)
        .Field("wrench", &ToolBox::wrench, Check::Required)
        .Method("HideRopeMesh", &ToolBox::HideRopeMesh)
        .Method("SetWrenchActive", &ToolBox::SetWrenchActive);
}

void ToolBox::HideRopeMesh() {
    // Switches no mesh itself; what is seen is up to the rope item's own interaction.
    InteractionManager::Instance()->Interact(RopeItem);
}

void ToolBoxEvents::Describe(Type<ToolBoxEvents>& type) {
    type.Base<Component>()
        .Field("box", &ToolBoxEvents::box, Check::Required)
        .Method("SetWrenchActive", &ToolBoxEvents::SetWrenchActive);
}

void ToolboxItem::Describe(Type<ToolboxItem>& type) {
    type.Base<Item>()
        .Field("toolbox", &ToolboxItem::toolbox)
        .Field("ScizorZoom", &ToolboxItem::ScizorZoom, Check::Required)
        .Method("StartRopeCuttingSequence", &ToolboxItem::StartRopeCuttingSequence);
}

Routine ToolboxItem::RopeCuttingSequence() {
    ScizorZoom->TriggerMods(/*triggeredFromOtherItem=*/true);
    // If the routine is cut off during this wait, SetState is not reached and the scissors are not
    // put in SUCCESS here.
    co_await WaitSeconds(kCuttingTime);
    ScizorZoom->SetState(Condition::SUCCESS);
}

}  // namespace game
