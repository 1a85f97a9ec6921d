/*
 * Flags one clue block as seen in the save, for ToyBlock to read when the puzzle is solved; an
 * index outside the saved list is logged and changes nothing.
 */
#include "minigames/toyblock/ToyBlockZoomItem.h"

#include "core/save/CurrentSave.h"

namespace game {

REGISTER_COMPONENT(ToyBlockZoomItem);

void ToyBlockZoomItem::Describe(Type<ToyBlockZoomItem>& type) {
    type.Base<Item>()
        .Field("ToyblocksIndex", &ToyBlockZoomItem::ToyblocksIndex)
        .Method("FlagAsSeen", &ToyBlockZoomItem::FlagAsSeen);
}

void ToyBlockZoomItem::FlagAsSeen() {
    std::vector<bool>& seen = ApartmentsSave().HasSeenToyBlocks;
    if (ToyblocksIndex >= 0 && ToyblocksIndex < std::ssize(seen)) {
        seen[ToyblocksIndex] = true;
    } else {
        Log::Error("There is no clue block {}", ToyblocksIndex);
    }
}

}  // namespace game
