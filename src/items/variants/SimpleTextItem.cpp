/*
 * Finds the monologue module when loaded and triggers it at each tap.
 */
#include "items/variants/SimpleTextItem.h"

#include "items/authoring/ItemDerivation.h"
#include "items/modules/ModuleMonologue.h"

namespace game {

REGISTER_COMPONENT(SimpleTextItem);

void SimpleTextItem::Describe(Type<SimpleTextItem>& description) {
    description.Base<InteractableItem>().Field("moduleMonologue", &SimpleTextItem::moduleMonologue, Check::Required);
}

void SimpleTextItem::OnLoaded() {
    // A module assigned in the data takes precedence over the one on the same object. Click uses
    // the reference unchecked, so it must be set by then.
    if (!moduleMonologue) moduleMonologue = Object().Get<ModuleMonologue>();
    ItemDerivation::MakeTappable(*this);
}

void SimpleTextItem::Click() {
    moduleMonologue->Trigger(/*simple=*/true);
}

}  // namespace game
