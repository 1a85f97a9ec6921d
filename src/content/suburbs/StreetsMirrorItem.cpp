/*
 * Keeps the mirror flag in step with the item's state and redraws the beams at once through the
 * function that the gate tile uses. A drop that fits is left to the base class; a refused one
 * plays the wrong click and becomes an ordinary interaction with the mirror.
 */
#include "content/suburbs/StreetsMirrorItem.h"

#include "content/suburbs/GateToSchoolTile.h"
#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "world/InteractionManager.h"

namespace game {

REGISTER_COMPONENT(StreetsMirrorItem);

void StreetsMirrorItem::Describe(Type<StreetsMirrorItem>& type) {
    type.Base<Item>()
        .Field("laser", &StreetsMirrorItem::laser, Check::Required)
        .Field("deflectedLasers", &StreetsMirrorItem::deflectedLasers);
}

void StreetsMirrorItem::OnStateChange(Condition /*oldState*/, Condition newState) {
    // Written first, because ShowBeams takes the path from the save and would otherwise show the
    // old one.
    SuburbsSave().streetMirrorIsFixed = newState != Condition::DEFAULT;
    GateToSchoolTile::ShowBeams(*laser, deflectedLasers);
}

void StreetsMirrorItem::DraggedOn(bool success, Ref<InteractableItem> dragged, bool fromTile) {
    if (success) return Item::DraggedOn(success, dragged, fromTile);
    AudioManager::Instance()->PlayWrongClick();
    const auto controller = InteractionManager::Instance();
    controller->ClickedItem = this;
    controller->Interact(this, fromTile);
}

}  // namespace game
