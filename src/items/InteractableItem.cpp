/*
 * Gives neutral defaults for things that can be tapped or dragged: the two-argument tap drops its
 * arguments and ends in the plain `Click()`, and a drag is refused.
 */
#include "items/InteractableItem.h"

namespace game {

REGISTER_COMPONENT(InteractableItem);

void InteractableItem::Describe(Type<InteractableItem>& description) {
    description.Base<ShowHideBehaviour>()
        .Field("refId", &InteractableItem::refId)
        .Field("cursorType", &InteractableItem::cursorType)
        .Field("customCursor", &InteractableItem::customCursor);
}

void InteractableItem::Click(ClickCallback /*callback*/, bool /*fromTile*/) {
    Click();
}

bool InteractableItem::StartDrag(bool withCustomCursor) {
    useCustomCursor = withCustomCursor;
    return false;
}

Ref<InteractableItem> InteractableItem::CorrectTarget(Ref<InteractableItem> dragged, bool /*fromTile*/) {
    // Objects fit by equal name, not by identity; an empty `dragged` is tested first and gives
    // null.
    return dragged && dragged->Object().Name() == Object().Name() ? this : nullptr;
}

}  // namespace game
