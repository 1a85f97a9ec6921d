/*
 * Describes the tap areas of a close-up and decides whether a window with these contents answers
 * taps at all.
 */
#include "items/zoom/ZoomContents.h"

#include "items/Item.h"

namespace game {

void ZoomInteractionArea::Describe(Type<ZoomInteractionArea>& type) {
    type.Shorthand("Item")
        .Field("Item", &ZoomInteractionArea::Item, Check::Required)
        .Field("Area", &ZoomInteractionArea::Area);
}

bool ZoomContents::TakesTaps() const {
    switch (InteractionMode) {
        case ZoomInteractionMode::FULL: return bool(InteractableItem);
        case ZoomInteractionMode::CUSTOM:
            // One usable area is enough. Its item must exist, be active, have a visible mesh and
            // an active collider, and accept interaction; an empty list gives false.
            return std::ranges::any_of(InteractionAreas, [](const ZoomInteractionArea& area) {
                Item* item = area.Item.Get();
                return item && item->Object().IsActive() && !item->HiddenMesh() && item->ActiveCollider() &&
                       item->IsInteractable();
            });
        case ZoomInteractionMode::NONE: return false;
    }
    return false;
}

}  // namespace game
