#pragma once

#include "core/platform/PlatformManager.h"
#include "devtools/tests/TilesTestBehaviour.h"

namespace game {

/// Holds the player on the tile that is shown for one period, listening for errors while the scene draws.
class RenderStatsTestBehaviour : public TilesTestBehaviour {
public:
    static void Describe(Type<RenderStatsTestBehaviour>& type);

    void ActivateTest() override;

    Platform platform = Platform::STANDALONE;

private:
    Routine Hold();
};

}  // namespace game
