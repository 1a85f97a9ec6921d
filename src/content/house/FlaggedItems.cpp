/*
 * Records in the house save that the eyepiece or battery was taken, or that the poster was seen.
 * DadsNoteLayout and RadioParticles read the first two flags.
 */
#include "content/house/FlaggedItems.h"

#include "core/save/CurrentSave.h"
#include "items/modules/ModuleInteraction.h"

namespace game {

namespace {

// An item without an interaction counts as not taken, and so does one whose click does something
// else.
bool IsTakenByClick(Item& item) {
    const auto interaction = item.Interaction();
    return interaction && interaction->interactionObject.interactionType == InteractionType::INVENTORY;
}

}  // namespace

REGISTER_COMPONENT(EyepieceItem);
REGISTER_COMPONENT(RadioBatteryItem);
REGISTER_COMPONENT(DoorroomPosterZoomItem);

void EyepieceItem::Click() {
    // Tested before the base click, so the answer describes the interaction as it stood when the
    // player clicked.
    if (IsTakenByClick(*this)) HouseSave().hasTakenEyepiece = true;
    Item::Click();
}

void RadioBatteryItem::Click() {
    if (IsTakenByClick(*this)) HouseSave().hasTakenBattery = true;
    Item::Click();
}

void DoorroomPosterZoomItem::Describe(Type<DoorroomPosterZoomItem>& type) {
    type.Base<Item>().Method("FlagAsSeen", &DoorroomPosterZoomItem::FlagAsSeen);
}

void DoorroomPosterZoomItem::FlagAsSeen() {
    HouseSave().hasSeenConstalationPoster = true;
}

}  // namespace game
