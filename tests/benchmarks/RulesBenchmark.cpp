#include <filesystem>

#include "Allocations.h"
#include "core/UtilityManager.h"
#include "core/save/SaveManager.h"
#include "engine/base/Assets.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Files.h"
#include "world/rules/PossibleInteractionManager.h"

namespace game {
namespace {

/// The rule engine's frame update in the real game scene. With the argument 1, a condition that most requirements
/// name changes in every frame; it happens behind the opening epigraph, where no answer changes with it.
void RuleEngineUpdate(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "dunmarrowfell-benchmark";
    Folders::UseSingle(folder);
    SceneLoader::BuildScene(Assets::Load("scenes/parts/managers"), Scenes::Main(), /*dormant=*/false);
    SaveManager::Instance()->Initiate();
    SaveManager::Instance()->ReplaceSave(0);
    Scenes::Load("Game");
    for (int frame = 0; frame < 180; ++frame) Frame::Step(1.0f / 60);

    PossibleInteractionManager& rules = *PossibleInteractionManager::Instance();
    bool& changing = UtilityManager::Instance()->previewModeOn;
    const auto step = [&] {
        if (state.range(0) == 1) changing = !changing;
        rules.Update();
    };
    step();
    MeasureWithoutAllocating(state, step);
    Frame::Shutdown();
    std::filesystem::remove_all(folder);
}
BENCHMARK(RuleEngineUpdate)->Arg(0)->Arg(1);

}  // namespace
}  // namespace game
