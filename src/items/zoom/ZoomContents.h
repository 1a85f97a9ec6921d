#pragma once

#include "foundation/Prelude.h"
#include "items/ItemTypes.h"

namespace game {

class Item;

/// A part of a close-up window that hands taps to an item.
struct ZoomInteractionArea {
    static void Describe(Type<ZoomInteractionArea>& type);

    Ref<game::Item> Item;
    /// In 0..1 from the window's lower left corner. An empty one follows the item for as long as it is in reach.
    Rect Area;
};

/// How a close-up behaves once open. It is handed from the module through the container or menu to the window.
struct ZoomContents {
    void CopyContents(const ZoomContents& from) { *this = from; }
    /// Something in the window answers a tap, so that it is more than a picture.
    bool TakesTaps() const;

    /// The camera keeps filming after the window has opened.
    bool AnimateContents = false;
    ZoomInteractionMode InteractionMode = ZoomInteractionMode::NONE;
    Ref<Item> InteractableItem;
    std::vector<ZoomInteractionArea> InteractionAreas;
};

}  // namespace game
