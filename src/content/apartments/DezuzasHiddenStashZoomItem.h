#pragma once

#include "items/Item.h"

namespace game {

/// The loose kickboard under the sink. Nobody would look behind it without the note from the toy block.
class DezuzasHiddenStashZoomItem : public Item {
public:
    static void Describe(Type<DezuzasHiddenStashZoomItem>& type);

    bool IsInspectPossible() override;
    void ZoomOnStash();
};

}  // namespace game
