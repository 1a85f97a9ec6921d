#pragma once

#include <stack>

#include "core/platform/PlatformManager.h"
#include "devtools/tests/TilesTestBehaviour.h"

namespace game {

class Item;

/// Visits every tile, spins it twice round, opens its close-ups and writes down the frame rate on each.
class PerfTestBehaviour : public TilesTestBehaviour {
public:
    static void Describe(Type<PerfTestBehaviour>& type);

    void ActivateTest() override;
    void Update() override { ++nbFrames; }

    /// Every tile in turn, one line of frame rate each.
    Routine PerfTest();
    Routine ClickZoomPortrait(std::stack<Ref<Item>> zoomItems);

    /// Counted from the tile's arrival, for its period only.
    int nbFrames = 0;
    Platform platform = Platform::STANDALONE;
    float realSecondsPerTiles = 0;

private:
    /// Starts the turns, the close-ups and the count on the tile that has just arrived.
    void PlayTile();
};

}  // namespace game
