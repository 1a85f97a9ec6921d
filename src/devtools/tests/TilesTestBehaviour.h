#pragma once

#include "devtools/tests/TestBehaviour.h"
#include "world/data/TileData.h"

namespace game {

/// Base of the tests that visit every tile of the world data in order, holding the player off meanwhile.
class TilesTestBehaviour : public TestBehaviour {
public:
    /// How long a tile may take to arrive before the test counts that as an error.
    static constexpr float kArrivalPatience = 20;

    static void Describe(Type<TilesTestBehaviour>& type);

    void ActivateTest() override;
    std::string ErrorLog() override;
    /// One entry per coordinate of the world data; a tile of a world that is not loaded is named on its visit.
    void FetchTiles();

    float secondsPerTiles = 3;
    std::vector<int> tileIds;
    std::vector<std::string> tileNames;

protected:
    /// Loads the tile's world when it is not loaded, names the tile, changes to it and waits until it has arrived.
    Routine Visit(int at);
};

}  // namespace game
