#pragma once

#include "foundation/Prelude.h"

namespace game {

/// When the object viewer next hides, the inventory bar peeks to show where what was just taken has gone. The wait
/// belongs to `owner` and ends with it.
void PeekInventoryWhenViewerHides(const Referable& owner);

}  // namespace game
