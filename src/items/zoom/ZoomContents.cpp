#include "items/zoom/ZoomContents.h"

#include "items/Item.h"

namespace game {

void ZoomInteractionArea::Describe(Type<ZoomInteractionArea>& type) {
    type.Shorthand("Item")
        .Field("Item", &ZoomInteractionArea::Item, Check::Required)
        .Field("Area", &ZoomInteractionArea::Area);
}

}  // namespace game
