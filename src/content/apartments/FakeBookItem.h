#pragma once

#include "items/Item.h"

namespace game {

/// The book among his books that is no book. Until his note sends the player to it, it is one of the shelf.
class FakeBookItem : public Item {
public:
    static void Describe(Type<FakeBookItem>& type);

    void ClickBooks();
    void ReadNote();
    void OnObjectViewerEvent(ShowHideEvent event);

    /// Says what the bookcase says.
    Ref<Item> BookCaseTextItem;
};

}  // namespace game
