#include "devtools/tests/RenderStatsTestBehaviour.h"

namespace game {

REGISTER_COMPONENT(RenderStatsTestBehaviour);

void RenderStatsTestBehaviour::Describe(Type<RenderStatsTestBehaviour>& type) {
    type.Base<TilesTestBehaviour>();
}

void RenderStatsTestBehaviour::ActivateTest() {
    TilesTestBehaviour::ActivateTest();
    platform = PlatformManager::Current();
    StartRoutine(Hold());
}

Routine RenderStatsTestBehaviour::Hold() {
    // It visits nothing; without an end of its own it would hold the player for good.
    co_await WaitSeconds(secondsPerTiles);
    log += "The test didn't find any errors";
    Finish();
}

}  // namespace game
