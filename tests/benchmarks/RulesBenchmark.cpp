#include "Allocations.h"
#include "GameScene.h"
#include "core/UtilityManager.h"
#include "world/rules/PossibleInteractionManager.h"

namespace game {
namespace {

/// The rule engine's frame update in the real game scene. With the argument 1, a condition that most requirements
/// name changes in every frame; it happens behind the opening epigraph, where no answer changes with it.
void RuleEngineUpdate(benchmark::State& state) {
    InGameScene(180, [&] {
        PossibleInteractionManager& rules = *PossibleInteractionManager::Instance();
        bool& changing = UtilityManager::Instance()->previewModeOn;
        const auto step = [&] {
            if (state.range(0) == 1) changing = !changing;
            rules.Update();
        };
        step();
        MeasureWithoutAllocating(state, step);
    });
}
BENCHMARK(RuleEngineUpdate)->Arg(0)->Arg(1);

}  // namespace
}  // namespace game
