#pragma once

#include "devtools/tests/TilesTestBehaviour.h"

namespace game {

class Item;

/// Visits every tile and taps every item on it that is no portal, closing whatever puzzle a tap opens.
class ClickTestBehaviour : public TilesTestBehaviour {
public:
    /// How long a puzzle that a tap opened may take to close.
    static constexpr float kPuzzlePatience = 10;

    static void Describe(Type<ClickTestBehaviour>& type);

    void ActivateTest() override;
    /// Every tile in turn, a period of `secondsPerTiles` each.
    Routine ClickTest();
    Routine ClickAll();

private:
    static bool IsClickable(Item& item);
};

}  // namespace game
