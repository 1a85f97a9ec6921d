/*
 * Keeps the dumpster's open flag in the save and passes it to the animator. Enabling the item sets
 * only the bool, while a use also fires the change trigger and has the tile update its beam.
 */
#include "content/suburbs/StreetsDumbsterItem.h"

#include "content/suburbs/GarbageBinTile.h"
#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"

namespace game {

namespace {

constexpr const char* kIsOn = "isOn";
constexpr const char* kChange = "TriggerChange";

}  // namespace

REGISTER_COMPONENT(StreetsDumbsterItem);

void StreetsDumbsterItem::Describe(Type<StreetsDumbsterItem>& type) {
    type.Base<Item>()
        .Field("animator", &StreetsDumbsterItem::animator, Check::Required)
        .Field("Tile", &StreetsDumbsterItem::Tile, Check::Required);
}

void StreetsDumbsterItem::OnEnable() {
    Item::OnEnable();
    animator->SetBool(kIsOn, SuburbsSave().dumbsterIsOpen);
}

void StreetsDumbsterItem::TriggerAction() {
    // A reference into the save: the flip below is stored at once, before the tile is told.
    bool& open = SuburbsSave().dumbsterIsOpen;
    open = !open;
    animator->SetBool(kIsOn, open);
    animator->SetTrigger(kChange);
    Tile->UpdateLaserSewageStatus();
}

}  // namespace game
